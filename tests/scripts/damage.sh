#!/bin/bash
# The short form of the damage runs: a sample of what three scenarios meet. docs/testing.md has the long one.
cd "$(dirname "$0")/../scenarios" || exit
exec "$1/damage" --coarse --sample 24 --together 8 shop/remote_offer.drive clans/hostile.drive season_pass/play.drive
