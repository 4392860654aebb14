// In a folder the engine's order does not list.
#pragma once
