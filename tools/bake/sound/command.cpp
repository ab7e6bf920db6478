/*
 * Starts a child program with both output streams sent to one temporary file, waits for it, then
 * reads the file back. Using a file rather than a pipe means a child with much output cannot stall
 * on a full pipe while the parent is still waiting. A failed start, a non-zero exit and death by a
 * signal all become non-zero codes, which runChecked turns into one exception.
 */
#include "sound_bake/command.h"

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bake {
namespace {

struct CommandResult {
    int exitCode = -1;
    /// Standard output and standard error together, in the order written.
    std::string output;
};

/// An unnamed temporary file that collects a child's output.
class OutputFile {
public:
    OutputFile() : file_(std::tmpfile()) {
        if (!file_)
            throw std::runtime_error("cannot make a temporary file for a command's output");
    }
    ~OutputFile() { std::fclose(file_); }
    // A copy would close the same file twice.
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int descriptor() const { return fileno(file_); }

    std::string read() const {
        std::string text;
        // The child writes through a duplicate of this descriptor and so moves the shared offset;
        // without the rewind, reading would start at the end.
        std::rewind(file_);
        char buffer[4096];
        while (std::size_t count = std::fread(buffer, 1, sizeof buffer, file_))
            text.append(buffer, count);
        return text;
    }

private:
    std::FILE* file_;
};

std::string joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

/// Runs a program found on PATH, without a shell, and waits for it.
CommandResult runCommand(const std::vector<std::string>& arguments) {
    OutputFile output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDERR_FILENO);

    std::vector<char*> argv;
    // The pointers borrow from `arguments`, which must hold at least the program's name; the list
    // ends with a null pointer.
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return {.exitCode = 127, .output = arguments[0] + ": cannot be started"};

    int status = 0;
    // A signal can interrupt the wait, so it is tried again.
    while (waitpid(child, &status, 0) < 0) {
    }
    return {.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .output = output.read()};
}

} // namespace

std::string runChecked(const std::vector<std::string>& arguments) {
    CommandResult result = runCommand(arguments);
    if (result.exitCode != 0)
        throw std::runtime_error(joined(arguments) + " failed (" + std::to_string(result.exitCode) + "):\n" +
                                 result.output);
    return result.output;
}

} // namespace bake
