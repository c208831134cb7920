/*
 * Runs a child process with its stdout and stderr joined in one pipe, drains that pipe, then
 * collects the exit code.
 */
#include "run_program.h"

ProgramRun runProgram(const std::string& commandLine) {
  ProgramRun run;
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  // Only the write end is meant for the child; the read end stays with this process.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  // CreateProcessA takes a non-const command line, so it gets a copy.
  std::string command = commandLine;
  run.started =
      CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) != 0;
  // While this process held a write end, the loop below would never see the pipe close.
  CloseHandle(writeEnd);
  if (run.started) {
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      // Programs write their stdout in text mode: lines end in CR LF.
      for (DWORD i = 0; i < got; ++i) {
        if (buffer[i] != '\r') run.output += buffer[i];
      }
    }
    // Waiting before draining could hang: a child blocked on a full pipe never exits.
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(readEnd);
  return run;
}

std::string quotedPath(const std::string& path) { return "\"" + path + "\""; }
