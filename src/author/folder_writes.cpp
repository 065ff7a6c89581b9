#include "author/folder_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace author {

namespace {

namespace fs = std::filesystem;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string Reason(int error) { return std::strerror(error); }

std::optional<std::string> RealPath(const fs::path& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string out = real;
    std::free(real);
    return out;
}

bool Below(const std::string& real, const std::string& top) {
    return real == top || (real.size() > top.size() && real.compare(0, top.size(), top) == 0 && (real[top.size()] == '/' || top == "/"));
}

// One save's walk through the folder: the folders it opened or made, and what it wrote.
class Transaction {
public:
    explicit Transaction(fs::path folder) : folder_(std::move(folder)) {}
    ~Transaction() { Abandon(); }

    bool Open(std::string& problem) {
        auto real = RealPath(folder_);
        top_ = Fd(real ? ::open(real->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
        if (!top_) {
            problem = "cannot open the folder " + folder_.string();
            return false;
        }
        real_ = *real;
        return true;
    }

    // Writes one file's text to a new temporary file beside it.
    bool Stage(const FileWrite& write, std::string& problem) {
        const std::string shown = write.relative.lexically_normal().string();
        Fd dir = Folder(write.relative.parent_path(), shown, problem, true);
        if (!dir) return false;
        const std::string name = write.relative.filename().string();
        Staged s{std::move(dir), name, name + kSavingSuffix, shown, false, 0644, {}, false};
        struct stat info {};
        if (::fstatat(s.dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(info.st_mode)) return Refuse(problem, shown + " is a link; only a plain file is saved over");
            if (!S_ISREG(info.st_mode)) return Refuse(problem, shown + " is not a plain file");
            if (::faccessat(s.dir.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return Refuse(problem, shown + " cannot be written (" + Reason(errno) + ")");
            s.existed = true;
            s.mode = info.st_mode & 07777;
            auto before = ReadAll(s.dir.get(), name);
            if (!before) return Refuse(problem, shown + " cannot be read back");
            s.before = std::move(*before);
        }
        // Something at the temporary name: a plain file left by a save that was cut off goes;
        // anything else (a link above all) is not ours to remove or write through.
        if (::fstatat(s.dir.get(), s.temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(info.st_mode)) return Refuse(problem, shown + kSavingSuffix + " is in the way (" + (S_ISLNK(info.st_mode) ? "a link" : "not a plain file") + ")");
            ::unlinkat(s.dir.get(), s.temporary.c_str(), 0);
        }
        if (!WriteNew(s.dir.get(), s.temporary, write.text, s.existed ? std::optional<mode_t>(s.mode) : std::nullopt, problem, shown)) return false;
        staged_.push_back(std::move(s));
        return true;
    }

    // Every temporary file over its file; on a failure the files already changed get their
    // old text back.
    bool Commit(std::string& problem) {
        for (std::size_t i = 0; i < staged_.size(); ++i) {
            Staged& s = staged_[i];
            if (::renameat(s.dir.get(), s.temporary.c_str(), s.dir.get(), s.name.c_str()) != 0) {
                problem = s.shown + " cannot be replaced (" + Reason(errno) + ")";
                for (std::size_t j = 0; j < i; ++j) Restore(staged_[j]);
                return false;
            }
            s.renamed = true;
        }
        for (Staged& s : staged_) ::fsync(s.dir.get());
        staged_.clear();
        temporaries_.clear();
        made_.clear();
        return true;
    }

private:
    struct Staged {
        Fd dir;
        std::string name, temporary, shown;
        bool existed = false;
        mode_t mode = 0644;
        std::string before;
        bool renamed = false;
    };

    static bool Refuse(std::string& problem, std::string why) {
        problem = std::move(why);
        return false;
    }

    static std::optional<std::string> ReadAll(int dir, const std::string& name) {
        Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd) return std::nullopt;
        std::string text;
        char buffer[65536];
        while (true) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) return text;
            text.append(buffer, std::size_t(n));
        }
    }

    // A new file, created exclusively and never through a link, holding `text` on the disk.
    bool WriteNew(int dir, const std::string& name, const std::string& text, std::optional<mode_t> mode, std::string& problem, const std::string& shown) {
        Fd fd(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd) return Refuse(problem, shown + " cannot be written (" + Reason(errno) + ")");
        temporaries_.emplace_back(Fd(::dup(dir)), name);
        if (mode) ::fchmod(fd.get(), *mode);
        for (std::size_t done = 0; done < text.size();) {
            ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Refuse(problem, shown + " cannot be written (" + Reason(n < 0 ? errno : ENOSPC) + ")");
            done += std::size_t(n);
        }
        if (::fsync(fd.get()) != 0) return Refuse(problem, shown + " cannot be written (" + Reason(errno) + ")");
        if (::close(fd.release()) != 0) return Refuse(problem, shown + " cannot be written (" + Reason(errno) + ")");
        return true;
    }

    // The folder below the author's folder, opened one name at a time without following a
    // link; a link that stays inside is taken by its real path, one that leads out is refused.
    // Missing folders are made (and removed again when the save does not go through).
    Fd Folder(const fs::path& relative, const std::string& shown, std::string& problem, bool linksAllowed) {
        Fd dir(::dup(top_.get()));
        fs::path walked;
        for (const fs::path& part : relative) {
            const std::string name = part.string();
            if (name.empty() || name == ".") continue;
            walked /= part;
            if (name == "..") return Fail(problem, shown + " is not below the folder");
            Fd next(::openat(dir.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next && errno == ENOENT) {
                if (::mkdirat(dir.get(), name.c_str(), 0777) != 0) return Fail(problem, walked.string() + " cannot be made (" + Reason(errno) + ")");
                made_.emplace_back(Fd(::dup(dir.get())), name);
                next = Fd(::openat(dir.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            }
            if (!next) {
                struct stat info {};
                if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode))
                    return Fail(problem, walked.string() + " is not a folder that can be opened (" + Reason(errno) + ")");
                auto real = RealPath(fs::path(real_) / walked);
                if (!real || !Below(*real, real_))
                    return Fail(problem, walked.string() + " leads out of the folder" + (real ? " (to " + *real + ")" : ""));
                if (!linksAllowed) return Fail(problem, walked.string() + " changed while it was saved");
                // The rest of the way from the link's real place, which holds no link of its own.
                const fs::path rest = fs::path(*real).lexically_relative(real_) / relative.lexically_relative(walked);
                return Folder(rest, shown, problem, false);
            }
            dir = std::move(next);
        }
        return dir;
    }

    static Fd Fail(std::string& problem, std::string why) {
        problem = std::move(why);
        return Fd();
    }

    void Restore(Staged& s) {
        if (!s.existed) {
            ::unlinkat(s.dir.get(), s.name.c_str(), 0);
            return;
        }
        std::string ignored;
        if (WriteNew(s.dir.get(), s.temporary, s.before, s.mode, ignored, s.shown))
            ::renameat(s.dir.get(), s.temporary.c_str(), s.dir.get(), s.name.c_str());
    }

    // Nothing of an unfinished save stays: its temporary files and the folders it made go.
    void Abandon() {
        for (auto& [dir, name] : temporaries_) ::unlinkat(dir.get(), name.c_str(), 0);
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::unlinkat(it->first.get(), it->second.c_str(), AT_REMOVEDIR);
        temporaries_.clear();
        made_.clear();
    }

    fs::path folder_;
    Fd top_;
    std::string real_;
    std::vector<Staged> staged_;
    std::vector<std::pair<Fd, std::string>> temporaries_;  // made by this save, removed unless renamed away
    std::vector<std::pair<Fd, std::string>> made_;         // folders made by this save
};

}  // namespace

WriteOutcome WriteAllOrNone(const fs::path& folder, const std::vector<FileWrite>& writes) {
    WriteOutcome outcome;
    std::string problem;
    Transaction t(folder);
    bool ok = t.Open(problem);
    for (std::size_t i = 0; ok && i < writes.size(); ++i) ok = t.Stage(writes[i], problem);
    if (ok) ok = t.Commit(problem);
    outcome.written = ok;
    if (!ok) outcome.message = "cannot save: " + problem + "; nothing was changed";
    return outcome;
}

}  // namespace author
