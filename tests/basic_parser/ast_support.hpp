#pragma once
// A small document and node class for the tests of the node and document
// bases: a document that owns its nodes in a vector, and a node with one
// reference slot that follows the reference-tracking protocol the way the
// model's relationship classes do.

#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "basic_parser/ast/document.hpp"

namespace vorlan::ast_test {

class TestNode : public BasicAstNode {
 public:
  TestNode(BasicDocument& document, std::uint8_t kind) : BasicAstNode(document, kind) {}

  VisitAction do_visit(AstNodeVisitor<BasicAstNode>& visitor) const override {
    return visitor.visit(std::span<BasicAstNode* const>(children));
  }

  /// Resolves the slot to `t` (dropping an earlier link first).
  void link_to(BasicAstNode& t) {
    unlink();
    target = &t;
    link = link_reference(t, metadata, document_ref());
  }
  /// Drops the link; the target stays recorded as the last one.
  void unlink() {
    if (target != nullptr) unlink_reference(*target, document_ref(), link);
  }

  bool do_update_reference_link(BasicAstNode& t, ReferenceMetadata m, std::optional<ReferenceLink> l) override {
    ++updates;
    if (&t != target) return false;  // the document rejects a stale confirmation
    if (l) {
      apply_link_update(*this, t, link, l);
    } else {
      unresolve_reference_link(*this, t, m, link);
      target = nullptr;
    }
    return true;
  }
  void do_reset() override {
    unlink();
    set_released(true);
  }

  std::vector<BasicAstNode*> children;
  BasicAstNode* target = nullptr;
  ReferenceLink link;
  ReferenceMetadata metadata{7, 3, 1};
  int updates = 0;
};

class TestDocument : public BasicDocument {
 public:
  explicit TestDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~TestDocument() override {
    tear_down_links();
    // Nodes go before the base; their own links were settled above or by
    // their owners.
    for (auto& node : nodes_) node->unlink();
    nodes_.clear();
  }

  TestNode& add_node(std::uint8_t kind = 0) {
    nodes_.push_back(std::make_unique<TestNode>(*this, kind));
    return *nodes_.back();
  }

  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(TestDocument); }

  /// The base's reports, then the target document of every node link that
  /// holds a count on another document, as a language's document reports
  /// its elements' ends: every count this document holds on another is
  /// reported exactly once.
  bool visit_references(ReferenceVisitor callback) const override {
    if (!BasicDocument::visit_references(callback)) return false;
    for (const auto& node : nodes_) {
      if (node->target == nullptr || node->link.is_none() || node->link.is_released()) continue;
      const BasicDocument& target = node->target->document_ref();
      if (&target != this && !callback(target)) return false;
    }
    return true;
  }

  int model_releases = 0;

 protected:
  /// Releasing the model drops the nodes' links, as releasing elements does.
  void do_release_model() override {
    ++model_releases;
    for (auto& node : nodes_) node->unlink();
    set_root_node(nullptr);
  }

 private:
  std::vector<std::unique_ptr<TestNode>> nodes_;
};

inline DocumentOptions options(std::string_view url, ReferenceTracking tracking = ReferenceTracking::Off) {
  DocumentOptions o = DocumentOptions::for_url(boost::urls::url(url));
  o.reference_tracking = tracking;
  return o;
}

/// A test document with one count held by the returned handle.
inline Ref<TestDocument> make_document(std::string_view url, ReferenceTracking tracking = ReferenceTracking::Off) {
  return Ref<TestDocument>::adopt(new TestDocument(options(url, tracking)));
}

}  // namespace vorlan::ast_test
