// The collector over SysML documents whose models refer to each other: the
// element links, result typings and instantiated types counted on other
// documents are reported by the models, so a cycle of SysML documents that
// only the tracked set holds is collected, and one held from outside stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/url/url.hpp>
#include <gtest/gtest.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

struct Model {
  basic_shared_document_t handle;
  SysMLDocument* document;
};

Model shared_model(std::string name, ReferenceTracking tracking) {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url("memory://" + name));
  options.language = sysml_language_id();
  options.reference_tracking = tracking;
  basic_shared_document_t handle = create_shared_document<SharedDocument>(options);
  auto* document = static_cast<SysMLDocument*>(handle.unsafe_get().get());
  (void)document->root_namespace();
  return {std::move(handle), document};
}

// A typed feature in `from` whose type, and an expression in `from` whose
// result type, lie in `to`; and a reference to a placeholder.
void refer(SysMLDocument& from, SysMLDocument& to) {
  auto& feature = from.create_element<Feature>();
  (void)feature.heritage().emplace_relationship(Args{to.create_element<Classifier>(), Types::FeatureTyping});
  from.create_element<Expression>().set_result_typing(to.create_element<Classifier>());
  (void)from.root_namespace().children().emplace_relationship(
      Args{*placeholder_feature_reference(), Types::Membership});
}

class SysMLDocumentsGC : public ::testing::TestWithParam<ReferenceTracking> {};

INSTANTIATE_TEST_SUITE_P(Tracking, SysMLDocumentsGC,
                         ::testing::Values(ReferenceTracking::Off, ReferenceTracking::DocumentsOnly,
                                           ReferenceTracking::Full),
                         [](const ::testing::TestParamInfo<ReferenceTracking>& info) {
                           return std::string(enum_name(info.param));
                         });

TEST_P(SysMLDocumentsGC, ACycleOfModelsIsCollected) {
  DocumentsGC gc;
  {
    Model a = shared_model("a.sysml", GetParam());
    Model b = shared_model("b.sysml", GetParam());
    refer(*a.document, *b.document);
    refer(*b.document, *a.document);
    ASSERT_TRUE(gc.track(a.handle));
    ASSERT_TRUE(gc.track(b.handle));
  }
  const GCStats stats = gc.collect();
  EXPECT_EQ(stats.unreachable, 2U);
  EXPECT_EQ(stats.collected, 2U);
  EXPECT_TRUE(gc.empty());
  EXPECT_TRUE(placeholder_document_is_pristine());
}

TEST_P(SysMLDocumentsGC, AModelHeldFromOutsideKeepsWhatItRefersTo) {
  DocumentsGC gc;
  std::optional<Model> a(shared_model("a.sysml", GetParam()));
  {
    Model b = shared_model("b.sysml", GetParam());
    Model c = shared_model("c.sysml", GetParam());
    refer(*a->document, *b.document);
    refer(*b.document, *c.document);
    refer(*c.document, *b.document);
    ASSERT_TRUE(gc.track(a->handle));
    ASSERT_TRUE(gc.track(b.handle));
    ASSERT_TRUE(gc.track(c.handle));
  }
  const GCStats stats = gc.collect();
  EXPECT_EQ(stats.reachable, 3U);
  EXPECT_EQ(stats.unreachable, 0U);
  EXPECT_FALSE(gc.empty());

  // Once the outside holder goes, the next collection takes all three.
  a.reset();
  EXPECT_EQ(gc.collect().collected, 3U);
  EXPECT_TRUE(gc.empty());
}

}  // namespace
}  // namespace vorlan::sysml
