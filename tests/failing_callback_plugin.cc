// A plugin whose callback always fails, so that its response is never empty.

#include <optional>

#include "platform/error.h"
#include "platform/plugin/input_request.h"
#include "platform/plugin/process.h"

int main(int argc, char** argv) {
  plugin::RunProcess(argc, argv, [](plugin::InputRequest&) -> platform::Status {
    return platform::Error{"callback failed"};
  });
}
