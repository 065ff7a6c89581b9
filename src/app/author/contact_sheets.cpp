/*
 * Draws the stages of the author's cases in a real session and saves the picture's part of each
 * frame as a PNG. A case and stage are shown in the overlay, the session runs one frame, its scene
 * is rendered offscreen, and the pixels read back are cropped to the overlay's picture window. The
 * checker's problems are read before the session starts, and the overlay is installed only after
 * that start.
 */
#include "app/author/contact_sheets.h"

#include <cstdio>

#include "app/author/author_session.h"
#include "app/loop/session.h"
#include "author/author_overlay.h"
#include "engine/render/draw_list_builder.h"
#include "platform/sdl/late_libraries.h"
#include "platform/sdl/offscreen_renderer.h"

namespace app {

namespace {

// The window of the picture, cut out of a rendered frame.
bool SaveCrop(const platform::Pixels& frame, std::array<int, 4> at, const std::filesystem::path& file) {
    // The window may reach past the frame's edge, so it is clipped: a window 200 wide at x 1000 in
    // a frame 1080 wide keeps 80 columns. When nothing is left, no file is written.
    int x0 = std::max(0, at[0]), y0 = std::max(0, at[1]);
    int w = std::min(at[2], frame.width - x0), h = std::min(at[3], frame.height - y0);
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(&frame.rgba[(std::size_t(y0 + y) * std::size_t(frame.width) + std::size_t(x0)) * 4], std::size_t(w) * 4,
                    &rows[std::size_t(y) * std::size_t(w) * 4]);
    // The surface borrows the memory of `rows` instead of copying it, so `rows` must outlive it;
    // SDL_FreeSurface leaves those pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = platform::SavePngFile(surface, file.string());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int WriteContactSheets(const CommandLine& c, const ContentChecker& check) {
    SessionOptions o;
    o.contentRoots = {c.authorDir, ShippedData()};
    o.width = c.width;
    o.height = c.height;
    o.activity = false;
    auto problems = AuthorProblems(check, o.contentRoots);
    Session session(o);
    try {
        session.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pinpoint: %s\n", e.what());
        return 2;
    }
    author::AuthorOverlay& overlay = InstallAuthorOverlay(session, problems);
    if (overlay.caseCount() == 0) {
        std::fprintf(stderr, "pinpoint: no cases in \"%s\"\n", c.authorDir.string().c_str());
        return 2;
    }
    overlay.SetSheetLook(true);
    platform::OffscreenRenderer renderer;
    int status = 0, sheets = 0, warnings = 0;
    for (std::size_t k = 0; k < overlay.caseCount(); ++k) {
        std::filesystem::path folder = c.sheets / ("case" + std::to_string(overlay.fileIdOf(k)));
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (std::size_t s = 0; s < overlay.stageCount(k); ++s) {
            overlay.Show(k, s);
            // The frame runs after Show and before the report and the scene are read, so that both
            // follow the stage just chosen.
            session.Frames(1);
            auto report = overlay.Report();
            std::filesystem::path file = folder / ("stage" + std::to_string(report["stage"].get<int>()) + ".png");
            renderer.Render(engine::BuildDrawList(session.engine().scene(), o.width, o.height));
            auto frame = renderer.ReadPixels();
            if (!frame || !SaveCrop(*frame, overlay.PictureWindow(), file)) {
                std::fprintf(stderr, "pinpoint: cannot write %s\n", file.string().c_str());
                // A failed sheet settles the exit status but does not end the run: the remaining
                // stages are still tried, while this one is neither counted nor asked for
                // overlaps.
                status = 1;
                continue;
            }
            ++sheets;
            for (auto& line : overlay.Overlaps()) {
                std::printf("warning: %s\n", line.c_str());
                ++warnings;
            }
        }
    }
    std::printf("%d contact sheet%s in %s, %d overlap warning%s\n", sheets, sheets == 1 ? "" : "s", c.sheets.string().c_str(), warnings,
                warnings == 1 ? "" : "s");
    return status;
}

}  // namespace app
