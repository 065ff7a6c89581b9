#include <spawn.h>
#include <sys/wait.h>

#include "platform/address_opener.h"

extern char** environ;

namespace platform {

// xdg-open gets the address as one argument, never through a shell.
void OpenAddress(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) {
        // Reap it without waiting: xdg-open hands the address on and ends quickly.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
    }
}

}  // namespace platform
