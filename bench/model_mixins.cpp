// The mixin lookups semantic analysis and the validation rules ask of every
// expression, function and requirement: a function's result found through
// 100 supertypes, a constraint's predicate, a requirement's inherited
// subject, a comment's annotated elements, and a cross-document result
// typing replaced. Warm calls allocate nothing (the stream states come from
// the per-thread caches): the `allocs` counter is heap allocations per call.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/visit.hpp"

namespace {

using namespace vorlan::sysml;
using vorlan::Ref;
using Args = detail::RelatedElements::EmplaceArgs;

Ref<SysMLDocument> new_document(const std::string& name = "bench-mixins.sysml") {
  return SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://" + name)));
}

template <typename T>
T& make(SysMLDocument& document, const std::string& name = {}) {
  T& element = document.create_element<T>();
  if (!name.empty()) element.set_declared_name(vorlan::StringID(name));
  return element;
}

template <typename T>
T& own(Namespace& owner, T& member, Types membership) {
  (void)owner.children().emplace_relationship(Args{member, membership});
  return member;
}

void relate(Type& specific, Type& general, Types kind) {
  (void)specific.heritage().emplace_relationship(Args{general, kind});
}

using vorlan::bench::AllocationCount;

// The result of a function whose own body has none: found on the 100th
// supertype, the root of the chain.
void BM_FunctionResultThrough100Supertypes(benchmark::State& state) {
  auto document = new_document();
  std::vector<Function*> chain{&make<Function>(*document, "f0")};
  own(*chain[0], make<Feature>(*document, "result"), Types::ReturnParameterMembership);
  for (int i = 1; i <= 100; ++i) {
    chain.push_back(&make<Function>(*document));
    relate(*chain.back(), *chain[chain.size() - 2], Types::Subclassification);
  }
  benchmark::DoNotOptimize(FunctionMixin::result(*chain.back()));  // warm the caches
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(FunctionMixin::result(*chain.back()));
}
BENCHMARK(BM_FunctionResultThrough100Supertypes);

// The predicate of a constraint usage typed by a predicate through a
// subsetting and a definition: the first predicate of the heritage stream.
void BM_Predicate(benchmark::State& state) {
  auto document = new_document();
  auto& predicate = make<Predicate>(*document, "P");
  auto& definition = make<ConstraintDefinition>(*document, "C");
  relate(definition, predicate, Types::Subclassification);
  auto& general = make<ConstraintUsage>(*document, "general");
  relate(general, make<PartDefinition>(*document, "Other"), Types::FeatureTyping);
  auto& usage = make<ConstraintUsage>(*document, "c");
  relate(usage, general, Types::Subsetting);
  relate(usage, definition, Types::FeatureTyping);
  benchmark::DoNotOptimize(BooleanExpressionMixin::predicate(usage));
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(BooleanExpressionMixin::predicate(usage));
}
BENCHMARK(BM_Predicate);

// The subject of a requirement usage, declared two definitions up.
void BM_SubjectParameter(benchmark::State& state) {
  auto document = new_document();
  auto& root = make<RequirementDefinition>(*document, "Root");
  own(root, make<ReferenceUsage>(*document, "subject"), Types::SubjectMembership);
  auto& middle = make<RequirementDefinition>(*document, "Middle");
  relate(middle, root, Types::Subclassification);
  own(middle, make<AttributeUsage>(*document, "x"), Types::FeatureMembership);
  auto& requirement = make<RequirementUsage>(*document, "r");
  relate(requirement, middle, Types::FeatureTyping);
  benchmark::DoNotOptimize(ParticipantsMixin::subject_parameter(requirement));
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(ParticipantsMixin::subject_parameter(requirement));
}
BENCHMARK(BM_SubjectParameter);

// The annotated elements of a documentation comment (its owner) and of a
// comment about three elements.
void BM_AnnotatedElements(benchmark::State& state) {
  auto document = new_document();
  auto& package = make<Package>(*document, "P");
  auto& doc = own(package, make<Documentation>(*document), Types::OwningMembership);
  auto& comment = own(package, make<Comment>(*document), Types::OwningMembership);
  for (int i = 0; i < 3; ++i) {
    auto& target = own(package, make<Classifier>(*document, "T" + std::to_string(i)), Types::OwningMembership);
    (void)AnnotatingElementMixin::about_mut(comment).emplace_relationship(Args{target, Types::Annotation});
  }
  AllocationCount allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnnotatingElementMixin::annotated_elements(doc).size());
    benchmark::DoNotOptimize(AnnotatingElementMixin::annotated_elements(comment).size());
  }
}
BENCHMARK(BM_AnnotatedElements);

// The function and result of an expression typed by a calculation
// definition, as semantic analysis asks them of every library expression.
void BM_ExpressionFunctionAndResult(benchmark::State& state) {
  auto document = new_document();
  auto& calc = make<CalculationDefinition>(*document, "Area");
  own(calc, make<ReferenceUsage>(*document, "a"), Types::ReturnParameterMembership);
  auto& expression = make<Expression>(*document);
  relate(expression, calc, Types::FeatureTyping);
  AllocationCount allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExpressionMixin::function(expression));
    benchmark::DoNotOptimize(ExpressionMixin::result(expression));
  }
}
BENCHMARK(BM_ExpressionFunctionAndResult);

// Replacing a result typing by a type of another document: one count taken,
// one released (two atomic operations).
void BM_SetResultTypingAcrossDocuments(benchmark::State& state) {
  auto document = new_document();
  auto library = new_document("bench-library.sysml");
  auto& expression = make<Expression>(*document);
  auto& integer = make<DataType>(*library, "Integer");
  auto& real = make<DataType>(*library, "Real");
  AllocationCount allocations(state);
  bool which = false;
  for (auto _ : state) {
    expression.set_result_typing(which ? integer : real);
    which = !which;
  }
  expression.set_result_typing(std::nullopt);
}
BENCHMARK(BM_SetResultTypingAcrossDocuments);

}  // namespace
