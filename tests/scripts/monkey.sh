#!/bin/bash
# The monkey's short form; docs/testing.md has the long one.
exec "$(dirname "$0")/../../tools/monkey.sh" "$1" 1 6 400
