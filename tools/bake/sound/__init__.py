"""What the bakers of sound effects and music share."""
