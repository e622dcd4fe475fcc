// update_grammar_corpus: rewrites the expectations of the grammars' corpus
// tests (grammars/<language>/test/corpus/*.txt) from the current parsers.
// A developer command behind `scripts/dev update-corpus`, never a test: the
// corpus tests only check.
//
//   update_grammar_corpus [LANGUAGE | FILE]...
//
// With no argument every corpus file of every grammar; a language name
// ("kerml", "sysml") stands for all of its files; a FILE is a corpus file of
// the grammar whose directory holds it. Each file is written only when it
// changes, through a temporary file and a rename. Exit status 1 on an unknown
// argument or a file that cannot be read, holds no case or cannot be written.

#include "corpus_support.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorlan::grammar_test;

struct Language {
  std::string_view name;
  const TSLanguage* (*language)();
};

constexpr Language kLanguages[] = {{"kerml", tree_sitter_kerml}, {"sysml", tree_sitter_sysml}};

fs::path corpus_dir(std::string_view language) {
  return fs::path{VORLAN_SOURCE_DIR} / "grammars" / std::string{language} / "test" / "corpus";
}

const Language* language_named(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

struct Job {
  const Language* language;
  fs::path path;
};

void add_language_files(const Language& language, std::vector<Job>& jobs) {
  std::vector<fs::path> paths;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(corpus_dir(language.name), error)) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  for (auto& path : paths) jobs.push_back({&language, std::move(path)});
}

// The language of a corpus file: the name of the directory above test/corpus.
const Language* language_of_file(const fs::path& path) {
  const fs::path dir = fs::absolute(path).lexically_normal().parent_path();
  if (dir.filename() != "corpus" || dir.parent_path().filename() != "test") return nullptr;
  return language_named(dir.parent_path().parent_path().filename().string());
}

bool write_file(const fs::path& path, const std::string& text) {
  const fs::path temporary = fs::path{path}.concat(".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Job> jobs;
  if (argc == 1) {
    for (const Language& language : kLanguages) add_language_files(language, jobs);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (const Language* language = language_named(argument)) {
      add_language_files(*language, jobs);
    } else if (const Language* owner = language_of_file(argument)) {
      jobs.push_back({owner, fs::path{argument}});
    } else {
      std::fprintf(stderr,
                   "update_grammar_corpus: %s is neither a language (kerml, sysml) nor a file "
                   "in grammars/<language>/test/corpus\n",
                   argv[i]);
      return 1;
    }
  }

  int status = 0;
  for (const Job& job : jobs) {
    const std::string path = job.path.string();
    std::ifstream probe(job.path, std::ios::binary);
    if (!probe) {
      std::fprintf(stderr, "update_grammar_corpus: cannot read %s\n", path.c_str());
      status = 1;
      continue;
    }
    const std::string text = read_file(job.path);
    auto parser = make_parser(job.language->language());
    const CorpusUpdate update = update_corpus(parser.get(), text);
    if (update.case_count == 0) {
      std::fprintf(stderr, "update_grammar_corpus: %s holds no case\n", path.c_str());
      status = 1;
      continue;
    }
    if (update.text == text) {
      std::printf("unchanged %s\n", path.c_str());
      continue;
    }
    if (!write_file(job.path, update.text)) {
      std::fprintf(stderr, "update_grammar_corpus: cannot write %s\n", path.c_str());
      status = 1;
      continue;
    }
    std::printf("updated %s (%zu of %zu cases changed)\n", path.c_str(), update.changed_count,
                update.case_count);
  }
  return status;
}
