#include <gtest/gtest.h>
#include "protein/Protein.h"
TEST(Model, Builds) { Protein::Protein p("x"); EXPECT_EQ(p.size(), 0u); }
