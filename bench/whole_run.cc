/*
 * Wraps the plugin's two entry points and libprotoc's PluginMain so that each needs only a program
 * name. Both plugin runs use cmd::Generate, while PluginMain gets a generator that does nothing.
 */
#include "bench/whole_run.h"

#include <string>
#include <vector>

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>

#include "platform/plugin/process.h"
#include "platform/plugin/run.h"
#include "plugins/js/cmd/generate.h"

namespace bench {
namespace {

class NullGenerator : public google::protobuf::compiler::CodeGenerator {
 public:
  bool Generate(const google::protobuf::FileDescriptor* /*file*/, const std::string& /*parameter*/,
                google::protobuf::compiler::GeneratorContext* /*context*/,
                std::string* /*error*/) const override {
    // True with the error left empty means success, so PluginMain still does all its own work
    // around the generator.
    return true;
  }
};

}  // namespace

int RunQuorvel(const char* program) {
  return plugin::Run({program}, plugin::ProcessStreams(), cmd::Generate);
}

void RunQuorvelProcess(const char* program) {
  // Laid out like main's argv: one argument, then a null pointer that the count leaves out.
  char* argv[] = {const_cast<char*>(program), nullptr};
  plugin::RunProcess(1, argv, cmd::Generate);
}

int RunPluginMain(const char* program) {
  const NullGenerator generator;
  char* argv[] = {const_cast<char*>(program), nullptr};
  return google::protobuf::compiler::PluginMain(1, argv, &generator);
}

}  // namespace bench
