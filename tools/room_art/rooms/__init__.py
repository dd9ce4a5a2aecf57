"""One module a room; its `build` returns the `Room`."""
