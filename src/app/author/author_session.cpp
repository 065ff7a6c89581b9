#include "app/author/author_session.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/headless/script_driver.h"
#include "app/loop/session.h"
#include "author/author_overlay.h"
#include "content/game_data_manager.h"

namespace app {

std::vector<engine::Problem> AuthorProblems(const ContentChecker& check, const std::vector<std::filesystem::path>& roots) {
    auto problems = check(roots);
    // The checker played the content in a session of its own; the author's loads it anew.
    GameDataManager::Instance().jsonDataList.clear();
    return problems;
}

author::AuthorOverlay& InstallAuthorOverlay(Session& session, std::vector<engine::Problem> problems) {
    session.Frames(1);  // the scene's own start-up first
    author::AuthorOverlay& overlay = author::AuthorOverlay::Install(session.options().contentRoots, std::move(problems));
    session.Frames(1);
    return overlay;
}

ShellHooks AuthorHooks(const std::filesystem::path& folder, author::AuthorOverlay** overlay, ContentChecker check) {
    ShellHooks hooks;
    hooks.title = "Pinpoint author: " + folder.string();
    auto problems = std::make_shared<std::vector<engine::Problem>>();
    // Before the session: the checker plays the content in a session of its own.
    hooks.options = [problems, check = std::move(check)](SessionOptions& o) {
        o.saveDir.clear();
        o.activity = false;
        o.openAddresses = false;
        *problems = AuthorProblems(check, o.contentRoots);
    };
    hooks.started = [overlay, problems](Session& session) { *overlay = &InstallAuthorOverlay(session, *problems); };
    hooks.commands = [overlay](const std::vector<std::string>& w, std::ostream& out) {
        if (w[0] != "author-state") return false;
        if (w.size() != 1) throw ScriptError("usage: author-state");
        out << (*overlay)->Report().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
        return true;
    };
    return hooks;
}

}  // namespace app
