"""A small vector drawing library that uses only what Qt's SVG renderer understands."""
