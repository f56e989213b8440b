"""Art that is composed by code. Every module or package here has `generate(bakery)` and is found by itself."""
