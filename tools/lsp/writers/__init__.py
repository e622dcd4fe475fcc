"""One module per kind of generated output."""
