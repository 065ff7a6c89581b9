// The save's costs beside many stored keys: a commit of one Save (the six progress keys) into an
// SQLite file of N rows, which should cost what the commit writes, not what the file holds; and
// the driver's `state`, which lists every key once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/headless/state_report.h"
#include "bench_scene.h"
#include "platform/sqlite/sqlite_settings_store.h"

namespace {

void Fill(platform::SettingsStore& store, int rows) {
    for (int i = 0; i < rows; ++i) store.SetInt("note" + std::to_string(i), i);
    store.Commit();
}

void BM_CommitOneSave(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "pinpoint-store-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        platform::SqliteSettingsStore store(std::filesystem::path(dir) / "settings.sqlite", nullptr);
        Fill(store, int(state.range(0)));
        int section = 0;
        for (auto _ : state) {
            ++section;
            for (const char* key : {"MIRTEK04JsonId", "MIRTEK04StageId", "MIRTEK04SectionId", "MIRTEK04maxJsonId",
                                    "MIRTEK04maxStageId", "MIRTEK04maxSectionId"})
                store.SetInt(key, section);
            store.Commit();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitOneSave)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_StateWithStoredKeys(benchmark::State& state) {
    bench::Fixture f(5);
    Fill(f.session->store(), int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(app::StateReport(*f.session).dump());
}
BENCHMARK(BM_StateWithStoredKeys)->Arg(100)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
