#pragma once

struct Catalogue;

// The ten semiconductor diodes the program teaches.
Catalogue diodeCatalogue();
