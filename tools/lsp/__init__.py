"""The LSP record generator's package: model.py turns the protocol's
machine-readable model and the override table into records, unions and
enumerations; cpp.py holds the C++ spellings shared by the writers; samples.py
makes a JSON value of every type for the round-trip test; writers/ holds one
module per kind of output. tools/gen_lsp.py is the driver."""
