#include "basic_ide/workspace_lifecycle.hpp"

namespace vorlan::ide {
namespace {

class IndependentLifecycle final : public LifecycleManager {
 public:
  void on_open(const basic_shared_document_t& /*document*/) override {}
  void on_move(const boost::urls::url& /*from*/, const boost::urls::url& /*to*/) override {}
  bool on_close(Ref<BasicDocument> /*document*/) override { return true; }
  MaybeFuture<void> on_write(WorkspaceLifecycleContext& /*context*/, WriteDocuments /*documents*/,
                             std::stop_token /*stop*/) override {
    return {};
  }
  MaybeFuture<void> on_build(const Executor& /*executor*/, std::span<const basic_shared_document_t> /*documents*/,
                             std::stop_token /*stop*/) override {
    return {};
  }
};

}  // namespace

std::unique_ptr<LifecycleManager> make_independent_lifecycle() { return std::make_unique<IndependentLifecycle>(); }

}  // namespace vorlan::ide
