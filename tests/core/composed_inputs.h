#pragma once

#include <vector>

// Slice thicknesses exactly as the input rules compose them from field and
// slider, from 1.0 to 148.0 mm.
std::vector<double> composedSliceThicknesses();

// Product loads exactly as the input rules compose them from field and
// slider, from 1.0 to 20.0 kg/m.
std::vector<double> composedProductLoads();
