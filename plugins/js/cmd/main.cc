#include <optional>

#include "platform/error.h"
#include "platform/plugin/input_request.h"
#include "platform/plugin/process.h"

int main(int argc, char** argv) {
  plugin::RunProcess(argc, argv, [](plugin::InputRequest&) -> std::optional<platform::Error> {
    return std::nullopt;
  });
  return 0;
}
