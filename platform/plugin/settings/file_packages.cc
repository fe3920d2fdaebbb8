/*
 * Gives each file of a code generator request its package path, package name and output prefix,
 * then checks that files sharing a path agree on the name. The first pass settles files one at a
 * time and stops at the first failure, leaving the packages settled so far in the output vector.
 * The second pass starts only once the first has succeeded, since it pairs files and packages by
 * index. It works on pointers into the request, the settings and that vector, so none of them may
 * change until it returns.
 */
#include "platform/plugin/settings/file_packages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/plugin/settings/generated_prefix.h"
#include "platform/plugin/settings/package_name.h"
#include "platform/quote.h"

namespace plugin {
namespace {

using google::protobuf::FileDescriptorProto;
using google::protobuf::compiler::CodeGeneratorRequest;
using Mapping = std::unordered_map<std::string, std::string>;

constexpr std::string_view kDocumentationLine =
    "For more information, see "
    "https://github.com/quorvel/protoc-gen-quorvel#package-paths\n";

platform::Error NoPackagePath(const std::string& file) {
  return platform::Error{
      "cannot determine the package path for " + platform::Quote(file) + "\n" + "\n" +
      "Specify either:\n" + "\t• a go_package option in the file's .proto source, or\n" +
      "\t• an M item on the protoc command line: --quorvel_opt=M<file name>=<package path>\n" +
      "\n" + std::string(kDocumentationLine)};
}

platform::Error InvalidPackagePath(const std::string& path, const std::string& file) {
  return platform::Error{
      "invalid package path " + platform::Quote(path) + " for " + platform::Quote(file) + "\n" +
      "\n" + "A package path must contain at least one period (\".\") or forward slash (\"/\").\n" +
      "\n" + std::string(kDocumentationLine)};
}

// A file whose package path and name take part in the name comparison.
struct NamedFile {
  // The three pointers borrow from the request, the settled packages or the settings maps, which
  // must outlive the comparison.
  const std::string* file;
  const std::string* path;
  const std::string* name;
};

platform::Error ConflictingNames(const NamedFile& a, const NamedFile& b) {
  return platform::Error{"conflicting package names for package path " + platform::Quote(*a.path) +
                         ": " + *a.name + " (" + *a.file + ") and " + *b.name + " (" + *b.file +
                         ")"};
}

const std::string* Find(const Mapping& mapping, const std::string& file) {
  const auto it = mapping.find(file);
  return it == mapping.end() ? nullptr : &it->second;
}

platform::Status SettleOne(const FileDescriptorProto& file, const RunSettings& settings,
                           FilePackage* package) {
  const std::string& option = file.options().go_package();
  const size_t semicolon = option.find(';');
  // Without a ";" the position is npos, so the whole option becomes the path; "x.y/p;b;c" splits
  // into "x.y/p" and "b;c".
  const std::string option_path = option.substr(0, semicolon);
  const std::string option_name =
      semicolon == std::string::npos ? "" : option.substr(semicolon + 1);

  // The lookup uses the full file name as the request spells it: a mapping for "a.proto" does not
  // reach "dir/a.proto".
  const std::string* mapped_path = Find(settings.package_paths, file.name());
  const std::string* mapped_name = Find(settings.package_names, file.name());
  package->PackagePath = mapped_path ? *mapped_path : option_path;
  package->PackageName = mapped_name ? *mapped_name : option_name;

  // Tested before the character check, which an empty path would fail too, with a less fitting
  // message.
  if (package->PackagePath.empty()) return NoPackagePath(file.name());
  if (package->PackagePath.find_first_of("./") == std::string::npos) {
    return InvalidPackagePath(package->PackagePath, file.name());
  }
  // The option's path is preferred even when a mapping replaced it: option "example.com/opt"
  // mapped to "example.com/mapped" yields the name "opt".
  if (package->PackageName.empty()) {
    package->PackageName =
        PackageNameFromPath(option_path.empty() ? package->PackagePath : option_path);
  }
  package->GeneratedFilenamePrefix =
      GeneratedFilenamePrefix(file.name(), package->PackagePath, settings.paths);
  return std::nullopt;
}

// The request's files in request order, then the other files that "M" items
// give both a path and a name, by file name.
std::vector<NamedFile> FilesToCompare(const CodeGeneratorRequest& request,
                                      const RunSettings& settings,
                                      const std::vector<FilePackage>& packages) {
  std::vector<NamedFile> files;
  std::unordered_set<std::string_view> in_request;
  for (int i = 0; i < request.proto_file_size(); ++i) {
    const std::string& name = request.proto_file(i).name();
    // Package i belongs to file i because one package was appended per file in order; pointers to
    // its strings hold as the vector no longer grows.
    files.push_back({&name, &packages[i].PackagePath, &packages[i].PackageName});
    in_request.insert(name);
  }
  std::vector<NamedFile> mapped;
  for (const auto& [file, path] : settings.package_paths) {
    const std::string* name = Find(settings.package_names, file);
    // A requested file already had its mappings applied, so adding it again would only repeat it.
    if (name && !in_request.contains(file)) mapped.push_back({&file, &path, name});
  }
  // Hash map order is unspecified; sorting fixes which two files a conflict message names, and in
  // what order.
  std::sort(mapped.begin(), mapped.end(),
            [](const NamedFile& a, const NamedFile& b) { return *a.file < *b.file; });
  files.insert(files.end(), mapped.begin(), mapped.end());
  return files;
}

// Compares the name of each file with that of the first file of its path.
platform::Status CheckPackageNames(const std::vector<NamedFile>& files) {
  std::unordered_map<std::string_view, const NamedFile*> first_of_path;
  for (const NamedFile& file : files) {
    // For an already known path nothing is inserted and the first file stays the reference; names
    // equal to it are equal to one another, so no other pairs need comparing.
    const auto [it, inserted] = first_of_path.try_emplace(*file.path, &file);
    if (!inserted && *it->second->name != *file.name) return ConflictingNames(*it->second, file);
  }
  return std::nullopt;
}

}  // namespace

platform::Status SettleFilePackages(const CodeGeneratorRequest& request,
                                    const RunSettings& settings,
                                    std::vector<FilePackage>* packages) {
  packages->clear();
  for (const FileDescriptorProto& file : request.proto_file()) {
    FilePackage package;
    if (auto error = SettleOne(file, settings, &package)) return error;
    packages->push_back(std::move(package));
  }
  return CheckPackageNames(FilesToCompare(request, settings, *packages));
}

}  // namespace plugin
