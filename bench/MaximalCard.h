#pragma once

// The card with every block filled to its limits, which the card benchmarks draw and print: texts of 1024
// characters, names of 256, 20 items in every list, 50 tasks of 10 actions, 60 competences in each competence list.

#include "cards/Card.h"

Card MaximalCard();
