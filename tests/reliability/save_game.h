#pragma once
// A game that keeps playing and saving, in a child process of the test: the real engine and
// settings store on a save folder, a fixture scene whose game manager moves the cursor one
// section on per frame and saves (UIGameManager::Save), committed at the frame's end. The child
// tells the parent over a pipe what it is about to save and when the frame is over; the parent
// kills it, or lets it end, and checks the store.
#include <sys/types.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "support/content_folder.h"

namespace reliability {

// The six progress keys, as one Save writes them.
using Progress = std::array<int, 6>;
extern const std::array<const char*, 6> kProgressKeys;

// The progress keys of a store, when it holds all six.
std::optional<Progress> ProgressOf(const std::map<std::string, platform::StoredValue>& values);
std::string ToString(const std::optional<Progress>& p);

// Three cases of four stages: a long way to play before the cursor wraps around.
void WriteSaveGameContent(testing_support::ContentFolder& folder);

struct ChildOptions {
    std::filesystem::path saveDir;
    int saves = -1;             // frames that save, then a normal exit; -1: until killed
    bool dropPrivileges = false;  // run as nobody, so that permission bits bind even for root
    long fileSizeLimit = -1;      // bytes any file may grow to (RLIMIT_FSIZE); -1: no limit
};

// Starts the child; returns its pid and sets *reportFd to the pipe's reading end. With `turnFd`
// the child plays only when told, through the pipe whose writing end it sets (see Turns).
pid_t StartSaveGame(testing_support::ContentFolder& folder, const ChildOptions& options, int* reportFd, int* turnFd = nullptr);

// What a child that takes turns is told to do next.
enum class Turn : char {
    Save = 's',  // one section on and a save, as every frame of a child without turns
    Idle = 'i',  // two seconds of game time without playing
    Quit = 'q',
};

// What a child said.
struct ChildReport {
    std::vector<Progress> saved;       // committed, in order
    std::optional<Progress> inFlight;  // about to be saved when the child stopped
    std::vector<std::string> log;      // its error lines
    std::vector<std::string> notices;  // what it told the player
    int idled = 0;                     // idle turns done
    // True when `stored` is what one Save wrote: the one in flight, or the last saved (or, when
    // the child saved nothing, what the store held `before` it started).
    bool WholeSave(const std::optional<Progress>& stored, const std::optional<Progress>& before) const;
};

// The reading end of a child's pipe.
class ChildPipe {
public:
    explicit ChildPipe(int fd) : fd_(fd) {}
    ~ChildPipe();
    // Reads until the child has saved `n` frames in all; false when it stopped before.
    bool WaitForSaves(std::size_t n);
    // Reads until the child has done `n` idle turns in all; false when it stopped before.
    bool WaitForIdles(int n);
    // Reads to the end (the child has ended) and closes the pipe.
    const ChildReport& Finish();
    const ChildReport& report() const { return report_; }

private:
    bool ReadSome();
    void Take(const std::string& line);

    int fd_;
    std::string pending_;
    ChildReport report_;
};

// Waits for the child; "killed", "exit N" or "signal N".
std::string WaitFor(pid_t child);

}  // namespace reliability
