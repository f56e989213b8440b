"""The picture under the level map."""
