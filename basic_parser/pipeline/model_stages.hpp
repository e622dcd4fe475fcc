// Two template layers between the stage interfaces and a language's stage
// classes:
// - `ModelParser<Traits>` (and its siblings) answer `model_type()` with
//   `typeid(Traits)` and leave the operations pure;
// - `DerivedModelParser<Derived, Traits>` (and its siblings) implement the
//   operations by calling the final class's member functions of the same
//   name (`parse`, `build_ast`, `index`, `invalidate`, `resolve`,
//   `collect_rules`), so a language writes plain member functions.
// The public entry points of the interfaces check the model type before
// any of these run (basic_parser/pipeline/pipeline_stages.hpp).
#pragma once

#include <span>
#include <stop_token>
#include <typeindex>

#include "basic_parser/pipeline/pipeline_stages.hpp"

namespace vorlan {

template <typename Traits>
class ModelParser : public ParserStage {
 public:
  [[nodiscard]] std::type_index model_type() const final { return typeid(Traits); }
};

template <typename Derived, typename Traits>
class DerivedModelParser : public ModelParser<Traits> {
 public:
  void do_parse(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token) final {
    static_cast<Derived&>(*this).parse(document, options, std::move(token));
  }

 protected:
  void do_build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token) final {
    static_cast<Derived&>(*this).build_ast(document, options, std::move(token));
  }
};

template <typename Traits>
class ModelIndexer : public IndexerStage {
 public:
  [[nodiscard]] std::type_index model_type() const final { return typeid(Traits); }
};

template <typename Derived, typename Traits>
class DerivedModelIndexer : public ModelIndexer<Traits> {
 protected:
  void do_index(BasicDocument& document, std::stop_token token) final {
    static_cast<Derived&>(*this).index(document, std::move(token));
  }
  void do_invalidate(BasicDocument& document, std::stop_token token) final {
    static_cast<Derived&>(*this).invalidate(document, std::move(token));
  }
};

template <typename Traits>
class ModelSema : public SemaStage {
 public:
  [[nodiscard]] std::type_index model_type() const final { return typeid(Traits); }
};

template <typename Derived, typename Traits>
class DerivedModelSema : public ModelSema<Traits> {
 protected:
  void do_resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token token) final {
    static_cast<Derived&>(*this).resolve(documents, reporter, std::move(token));
  }
  void do_invalidate(BasicDocument& document, std::stop_token token) final {
    static_cast<Derived&>(*this).invalidate(document, std::move(token));
  }
};

template <typename Traits>
class ModelValidator : public ValidationStage {
 public:
  [[nodiscard]] std::type_index model_type() const final { return typeid(Traits); }
};

template <typename Derived, typename Traits>
class DerivedModelValidator : public ModelValidator<Traits> {
 protected:
  void do_collect_rules(ValidationExecutor& executor, std::stop_token token) final {
    static_cast<Derived&>(*this).collect_rules(executor, std::move(token));
  }
};

}  // namespace vorlan
