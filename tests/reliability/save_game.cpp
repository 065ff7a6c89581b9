/*
 * Forks a game that saves over and over, and rebuilds in the parent what it had done when it
 * stopped. The child announces six numbers, saves them, runs the frame that commits and then
 * confirms; ChildPipe keeps the announced numbers in flight until the confirmation arrives. A kill
 * between the two lines therefore leaves two results that WholeSave accepts, the old numbers or
 * the new. After the fork the processes share no ordinary memory, so the parent learns the outcome
 * from the pipe, the exit status and the store.
 */
#include "reliability/save_game.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "content/game_data_manager.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "base/log.h"

namespace reliability {

// The order must match Current, because ProgressOf pairs key and number by index.
const std::array<const char*, 6> kProgressKeys = {"MIRTEK04JsonId",    "MIRTEK04StageId",    "MIRTEK04SectionId",
                                                  "MIRTEK04maxJsonId", "MIRTEK04maxStageId", "MIRTEK04maxSectionId"};

std::optional<Progress> ProgressOf(const std::map<std::string, platform::StoredValue>& values) {
    Progress p;
    for (std::size_t i = 0; i < p.size(); ++i) {
        auto it = values.find(kProgressKeys[i]);
        // One missing or non-integer key voids the whole result, so a partly written save can't
        // pass for progress.
        if (it == values.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
        p[i] = std::get<int>(it->second);
    }
    return p;
}

std::string ToString(const std::optional<Progress>& p) {
    if (!p) return "(no progress)";
    std::string s;
    for (int v : *p) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

void WriteSaveGameContent(testing_support::ContentFolder& folder) {
    core_probe::WriteCases(folder, {4, 4, 4});
    folder.Write("Scenes/Main.json", core_probe::SceneJson(core_probe::DrivenPanels()));
    folder.Write("Resources/English.txt", "Start=Start\n");
}

namespace {

void Say(int fd, const std::string& line) {
    std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        // A write may take only part of the text, so the loop goes on from the first unsent byte.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) _exit(90);
        done += std::size_t(n);
    }
}

Progress Current(UIGameManager& m) {
    return {m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId(), m.maxJsonId, m.maxStageId, m.maxSectionId};
}

// One section on, as the result panel's next button moves it; from the very end, back to the start.
void MoveOn(UIGameManager& m) {
    bool last = m.CurrentJsonId() >= int(m.jsonDataList.size()) && m.CurrentStageId() >= m.GetSectionNum(m.CurrentJsonId()) &&
                m.CurrentSectionId() >= 4;
    if (last) {
        m.SetCurrentJsonId(1);
        m.SetCurrentStageId(1);
        m.SetCurrentSectionId(1);
        return;
    }
    m.currentSection->isPrefect = true;
    m.SetCurrentSectionId(m.CurrentSectionId() + 1);
    m.currentSection->isSectionOpen = true;
}

void ForwardLog(int fd) {
    for (auto& line : engine::Log::Get().TakeErrors()) Say(fd, "log " + line);
    for (auto& line : engine::Log::Get().TakeInfo())
        if (line.rfind("notice: ", 0) == 0) Say(fd, line);
}

// The next turn: Save when the child takes no turns; Quit when the parent has gone.
Turn NextTurn(int turnFd) {
    // Quit is the default because read returns 0 once every writing end is closed.
    char c = char(Turn::Quit);
    if (turnFd < 0) return Turn::Save;
    return read(turnFd, &c, 1) == 1 ? Turn(c) : Turn::Quit;
}

[[noreturn]] void PlayAndSave(testing_support::ContentFolder& folder, const ChildOptions& options, int fd, int turnFd) {
    // The group goes first: after setuid gives up root, the process could no longer change it.
    if (options.dropPrivileges && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(91);
    if (options.fileSizeLimit >= 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        rlimit limit{rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(93);
    }
    engine::Log::Get().echo = false;
    // The fork copied the parent's singletons, so cases loaded there earlier would still be listed
    // here.
    GameDataManager::Instance().jsonDataList.clear();
    app::SessionOptions o;
    o.saveDir = options.saveDir;
    o.systemLanguage = "English";
    o.activity = false;
    {
        auto session = folder.Open(o);
        session->Start();
        session->Frames(1);
        ForwardLog(fd);
        UIGameManager& m = UIGameManager::Instance();
        // Only Save turns advance n; idle turns don't use up options.saves.
        for (int n = 0; options.saves < 0 || n < options.saves;) {
            Turn turn = NextTurn(turnFd);
            if (turn == Turn::Quit) break;
            if (turn == Turn::Idle) {
                session->Frames(120);
                ForwardLog(fd);
                Say(fd, "idled");
                continue;
            }
            ++n;
            MoveOn(m);
            Progress p = Current(m);
            std::ostringstream will;
            will << "will";
            for (int v : p) will << ' ' << v;
            // Announced before Save, so that a kill at any later point finds the parent already
            // knowing which numbers may be in the store.
            Say(fd, will.str());
            m.Save();
            session->Frames(1);  // the frame's end commits
            ForwardLog(fd);
            Say(fd, "saved");
        }
    }
    // The session is gone by now, so errors logged while it closed are sent as well. _exit then
    // ends the child without running the exit handlers it inherited from the test.
    ForwardLog(fd);
    _exit(0);
}

}  // namespace

pid_t StartSaveGame(testing_support::ContentFolder& folder, const ChildOptions& options, int* reportFd, int* turnFd) {
    int ends[2], turns[2] = {-1, -1};
    if (pipe(ends) != 0) return -1;
    if (turnFd && pipe(turns) != 0) return -1;
    // Text left in the stdio buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // If the child kept this writing end, its own read would never see the parent go away.
        if (turns[1] >= 0) close(turns[1]);
        try {
            PlayAndSave(folder, options, ends[1], turns[0]);
        } catch (const std::exception& e) {
            // Caught here so that an exception can't unwind into the child's copy of the running
            // test.
            Say(ends[1], std::string("log child failed: ") + e.what());
            _exit(92);
        }
    }
    // Only the parent gets here. While it held a writing end, Finish would never reach the end of
    // the pipe.
    close(ends[1]);
    *reportFd = ends[0];
    if (turnFd) {
        close(turns[0]);
        *turnFd = turns[1];
    }
    return child;
}

bool ChildReport::WholeSave(const std::optional<Progress>& stored, const std::optional<Progress>& before) const {
    // With A saved last and B in flight, a stored A or B passes and a mixture of them fails. Two
    // empty optionals compare equal, so a store that never had progress passes when nothing was
    // saved.
    if (stored && inFlight && *stored == *inFlight) return true;
    return saved.empty() ? stored == before : stored == saved.back();
}

ChildPipe::~ChildPipe() {
    if (fd_ >= 0) close(fd_);
}

bool ChildPipe::ReadSome() {
    char buffer[4096];
    ssize_t n = fd_ < 0 ? 0 : read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, std::size_t(n));
    // A read can stop in the middle of a line: from "saved\nwi" this takes "saved" and leaves "wi"
    // for the next read to complete.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        Take(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    return true;
}

void ChildPipe::Take(const std::string& line) {
    if (line.rfind("will ", 0) == 0) {
        std::istringstream in(line.substr(5));
        Progress p;
        for (int& v : p) in >> v;
        report_.inFlight = p;
    } else if (line == "saved" && report_.inFlight) {
        // Confirmed numbers move from inFlight to saved, so the two never describe the same save.
        report_.saved.push_back(*report_.inFlight);
        report_.inFlight.reset();
    } else if (line.rfind("log ", 0) == 0) {
        report_.log.push_back(line.substr(4));
    } else if (line.rfind("notice: ", 0) == 0) {
        report_.notices.push_back(line.substr(8));
    } else if (line == "idled") {
        ++report_.idled;
    }
}

bool ChildPipe::WaitForSaves(std::size_t n) {
    // The count covers the pipe's whole life, not this call; with n at 0 it returns true without
    // reading.
    while (report_.saved.size() < n)
        if (!ReadSome()) return false;
    return true;
}

bool ChildPipe::WaitForIdles(int n) {
    while (report_.idled < n)
        if (!ReadSome()) return false;
    return true;
}

const ChildReport& ChildPipe::Finish() {
    while (ReadSome()) {
    }
    if (fd_ >= 0) close(fd_);
    // Marks the pipe closed, so the destructor doesn't close the descriptor again and later reads
    // report the end.
    fd_ = -1;
    return report_;
}

std::string WaitFor(pid_t child) {
    int status = 0;
    // Also reaps the child, so a second call for the same pid would give "lost".
    if (waitpid(child, &status, 0) != child) return "lost";
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? "killed" : "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

}  // namespace reliability
