#pragma once
// Runs the `vivovoz` program as a user does, in a given folder, and captures what it prints.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace vivovoz::testing {

using Lines = std::vector<std::string>;

struct ToolRun {
  int exit_code = -1;  // -1 when the tool did not exit normally
  Lines out;           // standard output, line by line
  Lines err;           // standard error, line by line
};

inline Lines ReadLines(const std::string& path) {
  std::ifstream in(path);
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// `text` quoted for the shell.
inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// Runs the tool (VIVOVOZ_TOOL, set by the build) with `args` in `folder`. The captured output
/// goes through two hidden files in that folder.
inline ToolRun RunTool(const std::string& folder, const Lines& args) {
  std::string command = "cd " + ShellQuoted(folder) + " && " + ShellQuoted(VIVOVOZ_TOOL);
  for (const auto& arg : args) command += " " + ShellQuoted(arg);
  command += " > .out.txt 2> .err.txt";
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadLines(folder + "/.out.txt");
  run.err = ReadLines(folder + "/.err.txt");
  return run;
}

struct MeasuredToolRun : ToolRun {
  long peak_kib = 0;     // the tool's peak resident memory
  double seconds = 0;    // wall time
};

/// As RunTool, started directly (no shell), with the tool's peak memory and wall time. The
/// tool is killed after `limit_seconds` (exit_code -1 then), so a hang fails a test quickly.
inline MeasuredToolRun RunToolMeasured(const std::string& folder, const Lines& args, unsigned limit_seconds) {
  std::vector<std::string> words = {VIVOVOZ_TOOL};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string out_path = folder + "/.out.txt", err_path = folder + "/.err.txt";
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::alarm(limit_seconds);  // kept across exec: SIGALRM ends the tool
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  MeasuredToolRun run;
  int status = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_kib = usage.ru_maxrss;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.out = ReadLines(out_path);
  run.err = ReadLines(err_path);
  return run;
}

}  // namespace vivovoz::testing
