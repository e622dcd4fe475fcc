#pragma once
// Helpers of the slot tests: a visitor that records what a visit hands it
// (each batch separately) and can stop on a given relationship, and the
// kinds a document creates, in order.

#include <span>
#include <vector>

#include "model_builder.hpp"

namespace vorlan::sysml::testing {

class Recorder final : public AstNodeVisitor<Element> {
 public:
  explicit Recorder(const Element* stop_at = nullptr) noexcept : stop_at_(stop_at) {}

  /// Every node handed over, in order.
  std::vector<Element*> seen;
  /// The size of each batch.
  std::vector<std::size_t> batches;

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    batches.push_back(nodes.size());
    for (Element* node : nodes) {
      seen.push_back(node);
      if (node == stop_at_) return VisitAction::Stop;
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  const Element* stop_at_;
};

/// What a visit of the element's body hands over.
inline std::vector<Element*> body_of(const Element& element, const Element* stop_at = nullptr) {
  Recorder visitor(stop_at);
  (void)element.visit_body(visitor);
  return visitor.seen;
}

/// Records the kinds a document creates while it lives.
class CreationLog {
 public:
  explicit CreationLog(GeneratedDocument& document) : document_(&document) {
    document.set_creation_hook(&CreationLog::record, this);
  }
  CreationLog(const CreationLog&) = delete;
  CreationLog& operator=(const CreationLog&) = delete;
  ~CreationLog() { document_->set_creation_hook(nullptr, nullptr); }

  std::vector<Types> kinds;

 private:
  static void record(void* context, Element& element) noexcept {
    static_cast<CreationLog*>(context)->kinds.push_back(element.type_id());
  }
  GeneratedDocument* document_;
};

/// The live elements of each concrete kind's pool.
inline std::vector<std::size_t> live_counts(const GeneratedDocument& document) {
  std::vector<std::size_t> counts;
  for (const Types kind : kind_sets::concrete) {
    std::size_t n = 0;
    document.for_each_live(kind, [&](Element&) { ++n; });
    counts.push_back(n);
  }
  return counts;
}

}  // namespace vorlan::sysml::testing
