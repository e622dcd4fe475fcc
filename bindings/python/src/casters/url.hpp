// URL views (`boost::urls::url_view`) cross into Python as the bound `Url`
// class. Loading views the native URL inside the Python object (no copy;
// valid for the call, which holds the object); casting copies the URL into
// a new `Url`.
#pragma once

#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>
#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace nanobind::detail {

template <>
struct type_caster<boost::urls::url_view> {
  NB_TYPE_CASTER(boost::urls::url_view, const_name("Url"))

  bool from_python(handle src, uint8_t flags, cleanup_list* cleanup) noexcept {
    void* found = nullptr;
    if (!nb_type_get(&typeid(boost::urls::url), src.ptr(), flags, cleanup, &found) || found == nullptr) return false;
    url = static_cast<boost::urls::url*>(found);
    value = *url;
    return true;
  }

  static handle from_cpp(const boost::urls::url_view& view, rv_policy, cleanup_list* cleanup) noexcept {
    try {
      // From the text: Boost 1.81 copies a view of a `url` into an empty
      // URL through its converting constructor.
      boost::urls::url copy(view.buffer());
      return make_caster<boost::urls::url>::from_cpp(copy, rv_policy::copy, cleanup);
    } catch (const std::exception& e) {
      PyErr_SetString(PyExc_RuntimeError, e.what());
      return handle();
    }
  }

  /// The URL the view was loaded from.
  boost::urls::url* url = nullptr;
};

}  // namespace nanobind::detail
