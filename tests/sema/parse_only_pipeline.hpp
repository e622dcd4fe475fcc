#pragma once
// A pipeline of the KerML and SysML parse stages whose other stages do
// nothing: what the library tests and benchmarks run until the symbol index,
// the standard-library cache and their stages join `make_pipeline`.

#include <memory>
#include <span>
#include <stop_token>

#include "basic_parser/model_stages.hpp"
#include "basic_parser/pipeline.hpp"
#include "sema/parser.hpp"

namespace vorlan::sysml::testing {

class NoIndexer final : public DerivedModelIndexer<NoIndexer, SysMLTraits> {
 public:
  void index(BasicDocument&, std::stop_token) {}
  void invalidate(BasicDocument&, std::stop_token) {}
};
class NoSema final : public DerivedModelSema<NoSema, SysMLTraits> {
 public:
  void resolve(std::span<const Ref<BasicDocument>>, SemaReporter, std::stop_token) {}
  void invalidate(BasicDocument&, std::stop_token) {}
};
class NoValidator final : public DerivedModelValidator<NoValidator, SysMLTraits> {
 public:
  void collect_rules(ValidationExecutor&, std::stop_token) {}
};

inline std::shared_ptr<Pipeline> parse_only_pipeline() {
  StageFactoryMap factories;
  for (const bool kerml : {true, false}) {
    factories.emplace(kerml ? kerml_language_id() : sysml_language_id(), [kerml] {
      LanguageStages stages;
      stages.parser = std::make_shared<Parser>(kerml);
      stages.indexer = std::make_shared<NoIndexer>();
      stages.sema = std::make_shared<NoSema>();
      stages.validation = std::make_shared<NoValidator>();
      return stages;
    });
  }
  return Pipeline::create(std::move(factories));
}

}  // namespace vorlan::sysml::testing
