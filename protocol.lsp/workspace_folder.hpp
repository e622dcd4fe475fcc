// The workspace folders a client announces at initialisation and in
// `workspace/didChangeWorkspaceFolders`. A plain record: the JSON
// conversions are added beside it by the protocol layer.
#pragma once

#include <string>

#include <boost/url/url.hpp>

namespace vorlan::protocol::lsp {

struct WorkspaceFolder {
  boost::urls::url uri;  ///< the folder's URI
  std::string name;      ///< the name the client shows for it

  friend bool operator==(const WorkspaceFolder&, const WorkspaceFolder&) = default;
};

}  // namespace vorlan::protocol::lsp
