#pragma once
// Runs the `vivovoz` program as a user does, in a given folder, and captures what it prints.

#include <sys/wait.h>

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

}  // namespace vivovoz::testing
