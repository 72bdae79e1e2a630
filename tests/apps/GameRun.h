#pragma once
// Runs the game's executable from the tests: its exit code and everything it wrote.
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace gamerun {

struct RunResult {
    int exitCode;
    std::string output;
};

// Runs the executable with `arguments` (after `environment`, a command that sets its environment; from
// `folder` when given) and collects standard output and error.
inline RunResult RunGame(const std::string& arguments, const std::string& environment = {},
                         const std::filesystem::path& folder = {}) {
    std::string command = environment + " " + std::string(GAME_APP_PATH) + " " + arguments + " 2>&1";
    if (!folder.empty()) command = "cd '" + folder.string() + "' && " + command;
    RunResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A stored-settings file of this test process.
inline std::filesystem::path TempStore() {
    return std::filesystem::temp_directory_path() / ("game-app-test-" + std::to_string(getpid()) + ".db");
}

}  // namespace gamerun
