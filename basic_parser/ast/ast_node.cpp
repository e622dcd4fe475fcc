#include "basic_parser/ast/ast_node.hpp"

#include "basic_parser/ast/document.hpp"

namespace vorlan {

BasicAstNode::~BasicAstNode() = default;

bool BasicAstNode::do_update_reference_link(BasicAstNode& /*target*/, ReferenceMetadata /*metadata*/,
                                            std::optional<ReferenceLink> /*link*/) {
  return false;
}

void BasicAstNode::do_reset() {}

Ref<BasicDocument> BasicAstNode::document() const noexcept {
  VORLAN_POSTCONDITION(document_ != nullptr);
  return Ref<BasicDocument>(*document_);
}

BackLinkRecord& BasicAstNode::back_link_record() {
  if (back_link_record_ == nullptr) back_link_record_ = &document_ref().create_back_link_record(*this);
  return *back_link_record_;
}

void BasicAstNode::remove_back_link(BackLinkEntry* entry) {
  if (entry == nullptr || back_link_record_ == nullptr) return;
  // Refuses an entry from elsewhere and a second removal before any count
  // is touched; the slot keeps its bytes, so the entry is still readable.
  back_link_record_->entries.release(entry);
  BasicDocument* source = entry->node != nullptr ? entry->node->document_ptr() : nullptr;
  if (source != nullptr && source != document_) detail::release_ref(source);
}

void BasicAstNode::drop_back_link_record() {
  if (back_link_record_ == nullptr) return;
  BasicDocument& document = document_ref();
  document.release_record_entries(*back_link_record_, true);
  document.free_back_link_record(*back_link_record_);
}

void BasicAstNode::release_for_reuse() {
  drop_back_link_record();
  do_reset();
  parent_ = nullptr;
  cst_node_ = RawCstNode{};
  comments_.release();
}

MemberNameMap* BasicAstNode::create_member_name_map() { return document_ref().create_member_name_map(); }

void BasicAstNode::release_member_name_map(MemberNameMap* map) {
  VORLAN_PRECONDITION(map != nullptr);
  document_ref().release_member_name_map(map);
}

ReferenceLink BasicAstNode::make_reference_link(BasicAstNode& target, const ReferencingNode& source_node,
                                                BasicDocument& source) {
  ReferenceLink word;
  target.document_ref().link_reference(word, source_node, target, source);
  return word;
}

void BasicAstNode::release_reference_link(BasicAstNode& target, BasicDocument& source, ReferenceLink& word,
                                          const BasicAstNode* referencing) {
  if (word.is_released() || word.is_none()) return;
  VORLAN_PRECONDITION_MSG(word.is_valid(), "Invalid reference link");
  // Read before unlinking: a tag-0 word keeps its metadata in the entry,
  // whose slot the unlink may free.
  const ReferenceMetadata metadata = word.metadata();
  const ReferenceLink old = word;
  word = ReferenceLink::make(metadata, LinkTag::released);
  target.document_ref().unlink_reference(target, source, old, referencing);  // may drop the last count on it
}

void BasicAstNode::released_reference_link(ReferenceLink& word) { word = word.released(); }

void BasicAstNode::apply_link_update(BasicAstNode& referencing, BasicAstNode& target, ReferenceLink& word,
                                     std::optional<ReferenceLink> update) {
  VORLAN_PRECONDITION(update.has_value());
  const ReferenceLink u = *update;
  if (word.is_pending()) {
    word = u;  // the normal confirmation
    return;
  }
  if (u.tag() == LinkTag::untracked || u.is_released()) {
    if (word.is_entry()) reject_link_update(referencing, target, word);
    word = u;
    return;
  }
  if (u.is_announced()) {
    // A stale reply: the reference was unlinked or relinked meanwhile. The
    // entry it announces is nobody's; have it removed.
    reject_link_update(referencing, target, u);
    return;
  }
  if (word.is_entry()) reject_link_update(referencing, target, word);
}

void BasicAstNode::reject_link_update(BasicAstNode& referencing, BasicAstNode& target, ReferenceLink update) {
  if (!update.is_entry()) return;
  target.document_ref().request_back_link_removal(target, referencing.document_ref(), update, &referencing);
}

void BasicAstNode::unresolve_reference_link(BasicAstNode& referencing, BasicAstNode& target,
                                            ReferenceMetadata metadata, ReferenceLink& word) {
  if (word.is_none() || word.is_released()) return;  // holds no count any more
  word = ReferenceLink::make(metadata, LinkTag::released);
  BasicDocument* target_document = target.document_ptr();
  if (target_document != referencing.document_ptr()) detail::release_ref(target_document);
}

}  // namespace vorlan
