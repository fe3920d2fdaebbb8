#ifndef TESTS_SUPPORT_MEMORY_STREAMS_H_
#define TESTS_SUPPORT_MEMORY_STREAMS_H_

#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/plugin/run.h"

namespace testsupport {

// Streams over memory for an in-process run: standard input is `input`,
// reading and writing fail with the errors set here, and every use of a
// stream is counted and its bytes kept.
struct MemoryStreams {
  explicit MemoryStreams(std::string stdin_bytes = "") : input(std::move(stdin_bytes)) {}

  std::string input;
  std::error_code read_error;
  std::error_code write_error;

  int reads = 0;
  int writes = 0;
  std::string output;  // what the successful writes wrote
  int reports = 0;
  std::string errors;  // every report, one after another

  // Valid while this object lives.
  plugin::RunStreams Streams() {
    return plugin::RunStreams{
        .read_input =
            [this](std::string* bytes) {
              ++reads;
              *bytes += input;
              return read_error;
            },
        .write_output =
            [this](std::string_view bytes) {
              ++writes;
              if (!write_error) output += bytes;
              return write_error;
            },
        .write_error =
            [this](std::string_view text) {
              ++reports;
              errors += text;
            },
    };
  }
};

}  // namespace testsupport

#endif  // TESTS_SUPPORT_MEMORY_STREAMS_H_
