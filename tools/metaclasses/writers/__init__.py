"""One module per generated output."""
