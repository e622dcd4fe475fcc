#include "basic_server/language_features.hpp"

#include "core/contract.hpp"

namespace vorlan::ide::detail {

void assert_model_type(const BasicDocument& document, const std::type_info& model_type) {
  VORLAN_PRECONDITION(document.model_type() == model_type);
}

void assert_service_type(const IService<untyped_language_document_t>& service, const std::type_info& document_type) {
  VORLAN_PRECONDITION_FMT(service.document_type() == document_type, "{} != {}", service.document_type().name(),
                          document_type.name());
}

}  // namespace vorlan::ide::detail
