#include "plugins/js/cmd/generate.h"

#include <unistd.h>

#include "platform/plugin/fd_io.h"
#include "platform/plugin/input_file.h"
#include "platform/plugin/input_service.h"
#include "platform/plugin/service_text.h"
#include "plugins/js/generator/generator.h"
#include "plugins/js/partials/client.h"

namespace cmd {
namespace {

// Writes one trace whole; a trace that cannot be written is dropped.
void WriteToStandardError(std::string_view trace) {
  static_cast<void>(plugin::WriteAll(STDERR_FILENO, trace));
}

}  // namespace

platform::Status Generate(plugin::InputRequest& request) {
  // A standard error whose reader has gone only fails the trace writes.
  const plugin::BrokenPipeIgnored ignoring;
  return GenerateTracingTo(request, WriteToStandardError);
}

platform::Status GenerateTracingTo(plugin::InputRequest& request, const TraceSink& sink) {
  for (const plugin::InputFile* file : request.Files) {
    if (!file->Generate) continue;
    const auto gen = generator::FromInputFile(*file);
    for (const plugin::InputService* service : file->Services) {
      if (sink) sink(plugin::ServiceText(*service));
    }
    const auto client = partials::NewClient();
    // Standing as the interface, the client partial is held as a copy.
    const auto held = *client;
    gen->AppendPartial(held);
  }
  return std::nullopt;
}

}  // namespace cmd
