"""Motifs, surfaces and furniture shared by the rooms.

Things that stand have their origin where they touch the floor, things that hang where their cord ends; y points down.
"""
