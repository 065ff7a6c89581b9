/*
 * Runs the program through the shell and collects its exit status and both output streams, stdout
 * through a pipe and stderr through a temporary file.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

// Nothing can be escaped inside shell single quotes, so a quote closes the string, adds \' and
// reopens it: it's becomes 'it'\''s'.
static std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ProgramRun RunPinpoint(const std::vector<std::string>& args) {
    const std::string errors = (std::filesystem::temp_directory_path() / ("pinpoint-stderr-" + std::to_string(::getpid()) + ".txt")).string();
    std::string command = Quoted(PINPOINT_BINARY);
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " 2>" + Quoted(errors);
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to end of file before pclose, so the program neither stalls on a full pipe nor loses
    // output.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errors);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::error_code ec;
    std::filesystem::remove(errors, ec);
    return run;
}

}  // namespace testing_support
