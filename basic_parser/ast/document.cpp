#include "basic_parser/ast/document.hpp"

#include <new>

#include "basic_parser/ast/model_release.hpp"
#include "core/lock_free.hpp"

namespace vorlan {

namespace {

// Drops one count on a document; the document goes when it was the last.
void release_document(BasicDocument* document) noexcept { detail::release_ref(document); }

std::atomic<std::uint32_t> next_document_id{0};
std::atomic<std::uint32_t> next_library_id{0};

}  // namespace

static_assert(std::is_trivially_copyable_v<DocumentMessage> && std::is_trivially_destructible_v<DocumentMessage>,
              "messages are copied word for word; a queued message owns nothing but the count it names");

/// The messages posted to one document by others: an intrusive
/// multi-producer, single-consumer queue (a stub node, producers exchange the
/// head and then link the previous head to their node; the one consumer
/// follows the links from the tail). Posting is one atomic exchange and one
/// store, wait-free; only the holder of the document's exclusive lock pops.
/// Consumed nodes go to a lock-free stack and are reused by later posts, so a
/// document that talks to others settles at its peak number of nodes and
/// posts without allocating.
class alignas(64) BasicDocument::MessageQueue {
  struct Item {
    std::atomic<detail::BasicNode*> next{nullptr};  // the queue's link; the free stack has its own
    DocumentMessage message;
  };
  using Stack = LockFreeStack<Item>;
  using Node = Stack::Node;

 public:
  MessageQueue() noexcept : head_(&stub_), tail_(&stub_) {}
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;
  /// No thread posts any more; the owner has emptied the queue.
  ~MessageQueue() {
    while (Node* n = pop_node()) free_.push_node(n);  // the stack frees its nodes
  }

  /// Throws std::bad_alloc when no node can be had; nothing is queued then.
  void push(const DocumentMessage& message) {
    Node* n = free_.pop_node();
    if (n == nullptr) n = free_.make_node();
    n->value.message = message;
    // Counted before it is linked: the count may run ahead of the links,
    // never behind them.
    pending_.fetch_add(1, std::memory_order_acq_rel);
    link(n);
  }

  /// The oldest message; false when none is linked yet (a message whose
  /// producer is between its two steps waits for the next call).
  bool pop(DocumentMessage& message) noexcept {
    Node* n = pop_node();
    if (n == nullptr) return false;
    message = n->value.message;
    pending_.fetch_sub(1, std::memory_order_acq_rel);
    free_.push_node(n);
    return true;
  }

  [[nodiscard]] bool empty() const noexcept { return pending_.load(std::memory_order_acquire) <= 0; }

 private:
  static Node* next_of(Node* n) noexcept {
    return static_cast<Node*>(n->value.next.load(std::memory_order_acquire));
  }

  void link(Node* n) noexcept {
    n->value.next.store(nullptr, std::memory_order_relaxed);
    Node* previous = head_.exchange(n, std::memory_order_acq_rel);
    previous->value.next.store(n, std::memory_order_release);
  }

  Node* pop_node() noexcept {
    Node* tail = tail_;
    Node* next = next_of(tail);
    if (tail == &stub_) {
      if (next == nullptr) return nullptr;
      tail_ = next;
      tail = next;
      next = next_of(next);
    }
    if (next != nullptr) {
      tail_ = next;
      return tail;
    }
    if (tail != head_.load(std::memory_order_acquire)) return nullptr;  // a producer is mid-post
    link(&stub_);  // so that the last real node gets a successor
    next = next_of(tail);
    if (next != nullptr) {
      tail_ = next;
      return tail;
    }
    return nullptr;
  }

  alignas(64) std::atomic<Node*> head_;  // producers' end: the newest node
  alignas(64) Node* tail_;               // consumer's end
  std::atomic<std::int64_t> pending_{0};
  Node stub_;
  Stack free_;
};

DocumentID DocumentID::next() noexcept { return DocumentID{next_document_id.fetch_add(1)}; }
LibraryID LibraryID::next() noexcept { return LibraryID{next_library_id.fetch_add(1)}; }

std::string_view enum_name(BuildState value) noexcept {
  switch (value) {
    case BuildState::none: return "none";
    case BuildState::Changed: return "Changed";
    case BuildState::Parsed: return "Parsed";
    case BuildState::Indexed: return "Indexed";
    case BuildState::Built: return "Built";
    case BuildState::Validated: return "Validated";
  }
  return {};
}

std::string_view enum_description(BuildState value) noexcept {
  switch (value) {
    case BuildState::none: return "Document has only been created";
    case BuildState::Changed: return "Document content has changed";
    case BuildState::Parsed: return "Document content was parsed";
    case BuildState::Indexed: return "Document global and local exports have been indexed";
    case BuildState::Built: return "Model has been built and linked";
    case BuildState::Validated: return "Model has been validated";
  }
  return {};
}

std::string_view enum_name(DocumentState value) noexcept {
  switch (value) {
    case DocumentState::Created: return "Created";
    case DocumentState::Building: return "Building";
    case DocumentState::Completed: return "Completed";
    case DocumentState::Cancelled: return "Cancelled";
    case DocumentState::Error: return "Error";
  }
  return {};
}

std::string_view enum_description(DocumentState value) noexcept {
  switch (value) {
    case DocumentState::Created: return "Document has been created";
    case DocumentState::Building: return "Document is being built";
    case DocumentState::Completed: return "Document was built successfully";
    case DocumentState::Cancelled: return "Document building was cancelled";
    case DocumentState::Error: return "Document building errored";
  }
  return {};
}

std::string_view enum_name(DocumentTier value) noexcept {
  switch (value) {
    case DocumentTier::StandardLibrary: return "StandardLibrary";
    case DocumentTier::External: return "External";
    case DocumentTier::Project: return "Project";
  }
  return {};
}

std::string_view enum_description(DocumentTier value) noexcept {
  switch (value) {
    case DocumentTier::StandardLibrary:
      return "Document is a part of standard library. Assume that such documents change very rarely, or only change "
             "with new tool versions.";
    case DocumentTier::External:
      return "Document is imported from a third-party library. Assume that they do not change unless the "
             "third-party library is updated.";
    case DocumentTier::Project:
      return "Document is a part of the current project and may be edited at any time.";
  }
  return {};
}

std::string_view enum_name(ReferenceTracking value) noexcept {
  switch (value) {
    case ReferenceTracking::Full: return "Full";
    case ReferenceTracking::DocumentsOnly: return "DocumentsOnly";
    case ReferenceTracking::Off: return "Off";
  }
  return {};
}

DocumentOptions DocumentOptions::for_url(boost::urls::url url) {
  return DocumentOptions{std::move(url), StringID("plaintext"), ReferenceTracking::Off, DocumentTier::Project,
                         DocumentID::next(), std::nullopt};
}

// ---------------------------------------------------------------------------
// Construction and destruction

BasicDocument::BasicDocument(const DocumentOptions& options)
    : reference_tracking_(options.reference_tracking),
      document_tier_(options.tier),
      document_id_(options.document_id),
      owning_library_(options.owning_library ? options.owning_library->value : no_library),
      language_entry_(options.language.get()),
      language_(options.language),
      names_(&resource_),
      exports_(ExportMap::allocator_type(&resource_)),
      dependents_(DependentsMap::allocator_type(&resource_)),
      back_link_records_(&resource_),
      member_name_maps_(&resource_),
      tier_mirror_(options.tier),
      url_(options.url) {
  void* block = resource_.allocate(sizeof(MessageQueue), alignof(MessageQueue));
  try {
    queue_ = ::new (block) MessageQueue();
  } catch (...) {
    resource_.deallocate(block, sizeof(MessageQueue), alignof(MessageQueue));
    throw;
  }
}

BasicDocument::~BasicDocument() {
  tear_down_links(false);
  DocumentMessage message;
  while (queue_->pop(message)) discard(message);
  std::destroy_at(queue_);
  resource_.deallocate(queue_, sizeof(MessageQueue), alignof(MessageQueue));
  queue_ = nullptr;
}

void BasicDocument::tear_down_links(bool nodes_alive) noexcept {
  if (links_torn_down_) return;
  links_torn_down_ = true;

  // Nobody holds a count on this document any more, so no other document
  // links into it: its back-link entries are leftovers of links already
  // dropped (their removals may still be queued here). They only hold
  // counts on the referencing documents; telling those documents anything
  // would hand out counts on a document that is going away.
  for (auto it = back_link_records_.begin(); it != back_link_records_.end(); ++it) {
    BackLinkRecord& record = back_link_records_[it];
    for (auto e = record.entries.begin(); e != record.entries.end(); ++e) {
      BasicAstNode* referencing = record.entries[e].node;
      BasicDocument* source = referencing != nullptr ? referencing->document_ptr() : nullptr;
      if (source != nullptr && source != this) release_document(source);
    }
    record.entries.release_all();
    if (nodes_alive && record.target != nullptr) record.target->back_link_record_ = nullptr;
  }
  back_link_records_.release_all();

  // Queued target releases still concern this document's nodes: their words
  // point at entries that are gone, and each holds the count of its link,
  // which must be dropped now. Everything else is dropped unapplied.
  DocumentMessage message;
  while (queue_->pop(message)) {
    if (nodes_alive && std::holds_alternative<document_messages::TargetReleased>(message)) {
      apply(std::get<document_messages::TargetReleased>(message));
    } else {
      discard(message);
    }
  }

  release_reference_links();
}

// ---------------------------------------------------------------------------
// Accessors

SharedMutexRef BasicDocument::do_get_mutex() const noexcept { return SharedMutexRef::noop(); }

void BasicDocument::set_language(StringID language) noexcept {
  language_entry_.exchange(language.get(), std::memory_order_acq_rel);
  using std::swap;
  swap(language_, language);  // the old name is released when `language` goes
}

ParseResult& BasicDocument::emplace_parse_result(SyntaxTreeHandle tree, std::uint32_t text_version) {
  return parse_result_.emplace(&resource_, std::move(tree), text_version);
}

const ReferenceRecord* BasicDocument::reference_at(std::uint32_t n) const noexcept {
  if (!parse_result_ || n >= parse_result_->references.size()) return nullptr;
  return &parse_result_->references[n];
}

std::uint32_t BasicDocument::reference_count() const noexcept {
  return parse_result_ ? static_cast<std::uint32_t>(parse_result_->references.size()) : 0;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> BasicDocument::reference_segments_at(
    std::uint32_t n) const noexcept {
  const ReferenceRecord* reference = reference_at(n);
  if (reference == nullptr) return std::nullopt;
  return std::pair{reference->first_segment, reference->end_segment};
}

const ReferenceSegment* BasicDocument::segment_at(std::uint32_t n) const noexcept {
  if (!parse_result_ || n >= parse_result_->segments.size()) return nullptr;
  return &parse_result_->segments[n];
}

std::uint32_t BasicDocument::segment_count() const noexcept {
  return parse_result_ ? static_cast<std::uint32_t>(parse_result_->segments.size()) : 0;
}

std::span<const RawCstNode> BasicDocument::error_nodes() const noexcept {
  if (!parse_result_) return {};
  return parse_result_->errors;
}

std::optional<NodeMapValue> BasicDocument::find_syntax_node(const void* node_id) const {
  if (!parse_result_) return std::nullopt;
  return parse_result_->find(node_id);
}

bool BasicDocument::add_exported(const StringID& name, BasicAstNode& element) {
  VORLAN_PRECONDITION_MSG(document_of(element) == this, "Element is not exported by this document!");
  return exports_.try_emplace(name, NodeRef<BasicAstNode>(element)).second;
}

// ---------------------------------------------------------------------------
// Member-name maps

MemberNameMap* BasicDocument::create_member_name_map() {
  return member_name_maps_.emplace(MemberNameMap::allocator_type(&resource_));
}

void BasicDocument::release_member_name_map(MemberNameMap* map) {
  VORLAN_PRECONDITION(map != nullptr);
  member_name_maps_.release(map);  // checks first: a map from elsewhere is refused untouched
  MemberNameMap emptied(map->get_allocator());
  map->swap(emptied);  // the old contents go with `emptied`
}

void BasicDocument::clear_member_name_maps() noexcept {
  // Empty each live map in place rather than destroying it: a destroyed
  // object in a slot would be destroyed a second time when the slot is
  // reused or the arena goes.
  for (auto it = member_name_maps_.begin(); it != member_name_maps_.end(); ++it) {
    MemberNameMap& map = member_name_maps_[it];
    MemberNameMap emptied(map.get_allocator());
    map.swap(emptied);
  }
  member_name_maps_.release_all();
}

std::size_t BasicDocument::member_name_map_count() const noexcept {
  std::size_t count = 0;
  for (auto it = member_name_maps_.begin(); it != member_name_maps_.end(); ++it) ++count;
  return count;
}

// ---------------------------------------------------------------------------
// Reference tracking

void BasicDocument::post(BasicDocument& receiver, const DocumentMessage& message) { receiver.queue_->push(message); }

bool BasicDocument::has_messages() const noexcept { return !queue_->empty(); }

namespace {
// Posts a message that holds one count on `held`: the count is taken first,
// so that the receiver can never drop it before it exists, and given back
// when the message cannot be queued.
template <typename Post>
void post_holding(BasicDocument& held, Post&& post) {
  held.add_ref();
  try {
    post();
  } catch (...) {
    release_document(&held);
    throw;
  }
}
}  // namespace

void BasicDocument::link_reference(ReferenceLink& out, const ReferencingNode& referencing, BasicAstNode& target,
                                   BasicDocument& source) {
  const ReferenceTracking tracking = reference_tracking();
  if (&source == this) {
    switch (tracking) {
      case ReferenceTracking::Full: {
        BackLinkRecord& record = target.back_link_record();
        out = ReferenceLink::from_entry(
            record.entries.emplace(referencing.node, referencing.metadata, referencing.kind));
        return;
      }
      case ReferenceTracking::DocumentsOnly:
        out = ReferenceLink::make(referencing.metadata, LinkTag::counted);
        return;
      case ReferenceTracking::Off:
        break;
    }
    out = ReferenceLink::make(referencing.metadata, LinkTag::untracked);
    return;
  }

  add_ref();  // held by the link until it is dropped
  try {
    if (tracking == ReferenceTracking::Off) {
      out = ReferenceLink::make(referencing.metadata, LinkTag::untracked);
      return;
    }
    const bool full = tracking == ReferenceTracking::Full;
    const document_messages::AddReference message{full ? referencing.node : nullptr, &target, &source,
                                                   referencing.metadata, referencing.kind};
    post_holding(source, [&] { post(*this, message); });
    out = ReferenceLink::make(referencing.metadata, full ? LinkTag::pending : LinkTag::counted);
  } catch (...) {
    release_document(this);
    throw;
  }
}

void BasicDocument::link_reference_counted(BasicAstNode& target, ReferenceLink& word, BasicDocument& source,
                                           ReferenceMetadata metadata) {
  const ReferenceTracking tracking = reference_tracking();
  if (&source == this) {
    word = ReferenceLink::make(metadata, tracking == ReferenceTracking::Off ? LinkTag::untracked : LinkTag::counted);
    return;
  }
  add_ref();
  try {
    if (tracking == ReferenceTracking::Off) {
      word = ReferenceLink::make(metadata, LinkTag::untracked);
      return;
    }
    const document_messages::AddReference message{nullptr, &target, &source, metadata, no_node_kind};
    post_holding(source, [&] { post(*this, message); });
    word = ReferenceLink::make(metadata, LinkTag::counted);
  } catch (...) {
    release_document(this);
    throw;
  }
}

void BasicDocument::unlink_reference(BasicAstNode& target, BasicDocument& source, ReferenceLink word,
                                     const BasicAstNode* referencing) {
  // No link and a released link hold nothing: dropping them again would
  // drop a count that was never taken, or was dropped already.
  if (word.is_none() || word.is_released()) return;
  VORLAN_PRECONDITION_MSG(word.is_valid(), "Invalid reference link");
  const bool cross = &source != this;
  switch (word.tag()) {
    case LinkTag::entry:
      request_back_link_removal(target, source, word, referencing);
      break;
    case LinkTag::counted:
      if (cross) post(*this, document_messages::RemoveReference{&source});
      break;
    default:  // pending: the target will reply and the reply is answered then
      break;
  }
  if (cross) release_document(this);  // the link's count; may be the last
}

void BasicDocument::request_back_link_removal(BasicAstNode& target, BasicDocument& source, ReferenceLink link,
                                              const BasicAstNode* referencing) {
  if (&source == this) {
    target.remove_back_link(link.entry());
    return;
  }
  const document_messages::RemoveBackLink message{&target, &source, link, referencing};
  post_holding(source, [&] { post(*this, message); });
}

std::size_t BasicDocument::process_messages(std::stop_token stop) {
  std::size_t applied = 0;
  unsigned since_poll = 0;
  DocumentMessage message;
  while (queue_->pop(message)) {
    apply(message);
    ++applied;
    // The token is polled once per eleven messages: a stop requested before
    // the call is seen after the eleventh.
    if (since_poll++ == 10) {
      since_poll = 0;
      if (stop.stop_requested()) break;
    }
  }
  return applied;
}

void BasicDocument::apply(const DocumentMessage& message) {
  std::visit([this](const auto& m) { apply(m); }, message);
}

void BasicDocument::apply(std::monostate) {
  VORLAN_PRECONDITION_MSG(false, "Found an empty message in the message queue!");
}

void BasicDocument::apply(const document_messages::AddReference& m) {
  if (m.referencing != nullptr && m.target->is_released()) {
    // The node went away before the request arrived: answer as for a
    // released target, without counting the reference.
    const document_messages::TargetReleased reply{m.referencing, m.target, this, m.metadata};
    post_holding(*this, [&] { post(*m.source, reply); });
  } else {
    ++dependents_[m.source];
    if (m.referencing != nullptr) {
      BackLinkRecord& record = m.target->back_link_record();
      m.source->add_ref();  // held by the entry
      BackLinkEntry* entry = nullptr;
      try {
        entry = record.entries.emplace(m.referencing, m.metadata, m.kind);
      } catch (...) {
        release_document(m.source);
        throw;
      }
      const document_messages::BackLinkCreated reply{m.referencing, m.target, entry, m.metadata};
      post_holding(*this, [&] { post(*m.source, reply); });
    }
  }
  release_document(m.source);  // the message's count
}

void BasicDocument::apply(const document_messages::RemoveBackLink& m) {
  // The entry may be gone already: the target was released (its entries
  // freed and their counts settled) before this removal arrived. Only a
  // live entry of the node's current record, made for the same referencing
  // node, is removed and uncounted.
  BackLinkRecord* record = m.target->back_link_record_ptr();
  BackLinkEntry* entry = m.link.entry();
  bool live = false;
  if (record != nullptr && entry != nullptr) {
    if (auto idx = record->entries.index_of(entry);
        idx && *idx < record->entries.slot_count() && !record->entries.storage().is_free(*idx)) {
      live = m.referencing == nullptr || entry->node == m.referencing;
    }
  }
  if (live) {
    decrement_dependent(m.source);
    m.target->remove_back_link(entry);
  }
  release_document(m.source);
}

void BasicDocument::apply(const document_messages::BackLinkCreated& m) {
  BasicDocument* target_document = m.target->document_ptr();
  const ReferenceLink link = ReferenceLink::from_entry(m.entry);
  // The one place a stale confirmation is settled: the node no longer
  // references the target (its end was reset or pointed elsewhere, or the
  // node was released), so the entry and the counts it holds go.
  if (!m.referencing->do_update_reference_link(*m.target, m.metadata, link)) {
    BasicAstNode::reject_link_update(*m.referencing, *m.target, link);
  }
  release_document(target_document);  // after the rejection is queued on it
}

void BasicDocument::apply(const document_messages::RemoveReference& m) { decrement_dependent(m.source); }

void BasicDocument::apply(const document_messages::TargetReleased& m) {
  // A node that no longer references the target dropped its link already.
  (void)m.referencing->do_update_reference_link(*m.target, m.metadata, std::nullopt);
  release_document(m.target_document);
}

void BasicDocument::discard(const DocumentMessage& message) noexcept {
  std::visit(
      [](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, document_messages::AddReference> ||
                      std::is_same_v<M, document_messages::RemoveBackLink>) {
          release_document(m.source);
        } else if constexpr (std::is_same_v<M, document_messages::BackLinkCreated>) {
          release_document(m.target->document_ptr());
        } else if constexpr (std::is_same_v<M, document_messages::TargetReleased>) {
          release_document(m.target_document);
        }
      },
      message);
}

void BasicDocument::decrement_dependent(const BasicDocument* source) noexcept {
  auto it = dependents_.find(source);
  if (it == dependents_.end()) return;
  if (--it->second == 0) dependents_.erase(it);
}

bool BasicDocument::is_referenced_by(const BasicDocument* document) const noexcept {
  auto it = dependents_.find(document);
  return it != dependents_.end() && it->second != 0;
}

BackLinkRecord& BasicDocument::create_back_link_record(BasicAstNode& node) {
  return *back_link_records_.emplace(&node, &resource_);
}

void BasicDocument::free_back_link_record(BackLinkRecord& record) {
  if (record.target != nullptr) record.target->back_link_record_ = nullptr;
  back_link_records_.release(&record);
}

void BasicDocument::release_back_link_record(BackLinkRecord& record) { release_record_entries(record, true); }

void BasicDocument::release_record_entries(BackLinkRecord& record, bool notify_local) {
  BasicAstNode* target = record.target;
  for (auto it = record.entries.begin(); it != record.entries.end(); ++it) {
    BackLinkEntry& entry = record.entries[it];
    BasicAstNode* referencing = entry.node;
    const ReferenceMetadata metadata = entry.metadata();
    BasicDocument* source = referencing != nullptr ? referencing->document_ptr() : nullptr;
    record.entries.release(&entry);
    if (source == nullptr) continue;
    if (source == this) {
      // The referencing node is ours and we hold the lock: tell it now, or
      // its word would keep pointing at a freed entry (and unlinking it
      // later would free the slot twice, or free someone else's entry).
      if (notify_local) (void)referencing->do_update_reference_link(*target, metadata, std::nullopt);
      continue;
    }
    const document_messages::TargetReleased message{referencing, target, this, metadata};
    post_holding(*this, [&] { post(*source, message); });
    decrement_dependent(source);
    release_document(source);  // the entry's count; after the message is queued
  }
  record.entries.release_all();
}

void BasicDocument::release_reference_links() {
  if (!parse_result_) return;
  for (ReferenceSegment& segment : parse_result_->segments) {
    if (segment.target == nullptr) continue;
    const ReferenceLink word = segment.link;
    if (!word.is_released() && !word.is_none()) {
      const ReferenceMetadata metadata = word.metadata();
      segment.target->document_ref().unlink_reference(*segment.target, *this, word);
      segment.link = ReferenceLink::make(metadata, LinkTag::released);
    }
    segment.target = nullptr;
  }
  for (ReferenceRecord& reference : parse_result_->references) {
    if (reference.target == nullptr) continue;
    BasicDocument* target_document = reference.target->document_ptr();
    reference.target = nullptr;
    if (target_document != this) release_document(target_document);
  }
}

void BasicDocument::release_all_links() {
  // First, while the model and its exports are whole: caches outside the
  // document drop what they hold of it.
  detail::notify_model_release(*this);
  process_messages();
  for (auto it = back_link_records_.begin(); it != back_link_records_.end(); ++it) {
    BackLinkRecord& record = back_link_records_[it];
    release_record_entries(record, true);
    if (record.target != nullptr) record.target->back_link_record_ = nullptr;
  }
  back_link_records_.release_all();
  exports_.clear();
  release_reference_links();
  do_release_model();
}

bool BasicDocument::visit_references(ReferenceVisitor callback) const {
  for (auto it = back_link_records_.begin(); it != back_link_records_.end(); ++it) {
    const BackLinkRecord& record = back_link_records_[it];
    for (auto e = record.entries.begin(); e != record.entries.end(); ++e) {
      const BasicAstNode* referencing = record.entries[e].node;
      const BasicDocument* source = referencing != nullptr ? referencing->document_ptr() : nullptr;
      if (source != nullptr && source != this && !callback(*source)) return false;
    }
  }
  if (!parse_result_) return true;
  for (const ReferenceRecord& reference : parse_result_->references) {
    if (reference.target != nullptr && !callback(reference.target->document_ref())) return false;
  }
  for (const ReferenceSegment& segment : parse_result_->segments) {
    if (segment.target != nullptr && !callback(segment.target->document_ref())) return false;
  }
  return true;
}

bool BasicDocument::visit_references_mut(MutReferenceVisitor callback) {
  return visit_references([&](const BasicDocument& document) {
    return callback(const_cast<BasicDocument&>(document));  // the walk only reads
  });
}

// ---------------------------------------------------------------------------
// Shared documents

basic_shared_document_t make_shared_document(BasicDocument& document) {
  SharedMutexRef lock = document.mutex();
  return basic_shared_document_t(Ref<BasicDocument>(document), lock);
}

std::optional<basic_shared_document_t> try_launder_document(const std::type_info& model_type,
                                                            BasicDocument& document) {
  if (document.model_type() != model_type) return std::nullopt;
  return make_shared_document(document);
}

namespace detail {
basic_shared_document_t launder_document(const std::type_info& model_type, BasicDocument& document) {
  VORLAN_PRECONDITION(document.model_type() == model_type);
  return make_shared_document(document);
}
}  // namespace detail

}  // namespace vorlan
