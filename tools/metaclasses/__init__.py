"""The metaclass generator's modules: loading and validation, set closures,
shared C++ helpers, and one writer per generated output."""
