#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "stack_thread.h"

using namespace mimetesting;

namespace {

// The tree every table case searches:
//   root multipart/mixed
//     alt multipart/alternative
//       plain text/plain
//       html text/html
//     note text/plain
//     image image/png
//     accented "\xC9t"/x  (a byte above 127 next to its lower-case twin)
//     untyped ""/""      (empty fields, as only a tree built by hand has)
struct Sample {
  MimePart root;
  MimePart* alt;
  MimePart* plain;
  MimePart* html;
  MimePart* note;
  MimePart* image;
  MimePart* accented;
  MimePart* untyped;

  Sample() {
    fillPart(root, {"multipart", "mixed", "b1"});
    alt = addChild(root, newPart({"multipart", "alternative", "b2"}));
    plain = addChild(*alt, newPart({"text", "plain"}));
    html = addChild(*alt, newPart({"text", "html"}));
    note = addChild(root, newPart({"text", "plain"}));
    image = addChild(root, newPart({"image", "png"}));
    accented = addChild(root, newPart({"\xC9t", "x"}));
    untyped = addChild(root, newPart({"", ""}));
  }
  ~Sample() { releaseChildren(root); }

  const char* nameOf(const MimePart* part) const {
    if (part == nullptr) return "null";
    if (part == &root) return "root";
    if (part == alt) return "alt";
    if (part == plain) return "plain";
    if (part == html) return "html";
    if (part == note) return "note";
    if (part == image) return "image";
    if (part == accented) return "accented";
    if (part == untyped) return "untyped";
    return "a part outside the tree";
  }
  MimePart* byName(const std::string& name) {
    for (MimePart* part : {&root, alt, plain, html, note, image, accented, untyped}) {
      if (name == nameOf(part)) return part;
    }
    return nullptr;
  }
};

struct LookupCase {
  const char* start;
  const char* type;     // null: any
  const char* subType;  // null: any
  const char* expected;
};

const LookupCase kLookupCases[] = {
    // Both null: the starting part itself.
    {"root", nullptr, nullptr, "root"},
    {"note", nullptr, nullptr, "note"},
    // Letter case is ignored on both fields.
    {"root", "TEXT", "PLAIN", "plain"},
    {"root", "Multipart", "ALTERNATIVE", "alt"},
    // The first child's subtree comes before the later siblings.
    {"root", "text", nullptr, "plain"},
    {"root", nullptr, "html", "html"},
    {"root", "image", "png", "image"},
    // Starting inside: the part's subtree, then its later siblings.
    {"alt", "text", "plain", "plain"},
    {"alt", "image", nullptr, "image"},
    {"html", "text", "plain", "null"},  // no climbing out of alt
    {"plain", "text", "html", "html"},
    // Never an ancestor or an earlier sibling.
    {"note", "multipart", nullptr, "null"},
    {"image", "text", nullptr, "null"},
    {"note", "text", "plain", "note"},
    // Whole fields only.
    {"root", "tex", "plain", "null"},
    {"root", "text", "plai", "null"},
    {"root", "text/plain", nullptr, "null"},
    {"root", "image", "jpeg", "null"},
    // Only ASCII letters fold: a byte above 127 matches only itself.
    {"root", "\xC9T", "X", "accented"},
    {"root", "\xE9t", "x", "null"},
    // The empty text is a value like any other.
    {"root", "", "", "untyped"},
    {"root", "text", "", "null"},
};

TEST(FindByType, TableOfSearches) {
  Sample sample;
  for (const LookupCase& c : kLookupCases) {
    MimePart* start = sample.byName(c.start);
    ASSERT_NE(start, nullptr) << c.start;
    MimePart* found = start->findByType(c.type, c.subType);
    EXPECT_STREQ(sample.nameOf(found), c.expected)
        << "findByType(" << (c.type ? printable(c.type) : "null") << ", " << (c.subType ? printable(c.subType) : "null")
        << ") from " << c.start;
  }
}

// In a parsed tree, a part whose text names no usable type is found by the
// type it counts as: plain text, or a message among a digest's children.
TEST(FindByType, PartsWithoutATypeAreFoundByTheTypeTheyCountAs) {
  std::string digest;
  ASSERT_TRUE(loadFixture("digest.eml", &digest));
  MimePart root;
  const char* cursor = digest.c_str();
  root.parse(&cursor, nullptr);
  std::vector<MimePart*> children;
  for (MimePart* child = root.firstChild; child; child = child->next) children.push_back(child);
  ASSERT_EQ(children.size(), 4u);
  MimePart* inner = children[3]->firstChild;
  ASSERT_NE(inner, nullptr);
  struct Wanted {
    const char* type;
    const char* subType;
    const MimePart* expected;
  };
  // The third child's "Content-Type: text" names no subtype: it stays a
  // message.  The part inside the nested multipart/mixed is plain text
  // again, as the digest's rule holds for its own children only.
  for (const Wanted& w : {Wanted{"message", "rfc822", children[0]}, Wanted{"text", "plain", children[1]},
                          Wanted{"multipart", "mixed", children[3]}}) {
    EXPECT_EQ(root.findByType(w.type, w.subType), w.expected) << w.type << "/" << w.subType;
  }
  EXPECT_EQ(children[2]->findByType("message", "rfc822"), children[2]);
  EXPECT_EQ(inner->findByType("text", "plain"), inner);
  EXPECT_EQ(children[3]->findByType("message", nullptr), nullptr);

  std::string plain;
  ASSERT_TRUE(loadFixture("no_content_type.eml", &plain));
  MimePart message;
  cursor = plain.c_str();
  message.parse(&cursor, nullptr);
  EXPECT_EQ(message.findByType("TEXT", "Plain"), &message);
}

TEST(FindByType, LeavesTheTreeAsItWas) {
  Sample sample;
  std::string before = describeTree(sample.root);
  sample.root.findByType("image", "png");
  sample.root.findByType("none", nullptr);
  EXPECT_EQ(describeTree(sample.root), before);
}

// A straightforward recursive search, the order the iterative one must keep.
MimePart* referenceFind(MimePart* part, const char* type, const char* subType) {
  auto same = [](const char* a, const char* b) {
    for (;; ++a, ++b) {
      char x = (*a >= 'A' && *a <= 'Z') ? *a - 'A' + 'a' : *a;
      char y = (*b >= 'A' && *b <= 'Z') ? *b - 'A' + 'a' : *b;
      if (x != y) return false;
      if (x == 0) return true;
    }
  };
  if ((type == nullptr || same(part->type, type)) && (subType == nullptr || same(part->subType, subType))) {
    return part;
  }
  if (part->firstChild != nullptr) {
    MimePart* found = referenceFind(part->firstChild, type, subType);
    if (found != nullptr) return found;
  }
  return part->next != nullptr ? referenceFind(part->next, type, subType) : nullptr;
}

// Random trees with few distinct types, so that most searches have several
// candidates and only the order decides; every part is tried as a start.
TEST(FindByType, KeepsTheRecursiveOrderOnRandomTrees) {
  const char* types[] = {"a", "B", "c"};
  const char* wanted[] = {nullptr, "a", "b", "C", "d"};
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int round = 0; round < 200; ++round) {
    MimePart root;
    std::vector<MimePart*> parts{&root};
    int count = 1 + static_cast<int>(next(40));
    for (int i = 0; i < count; ++i) {
      MimePart* parent = parts[next(static_cast<uint32_t>(parts.size()))];
      parts.push_back(addChild(*parent, newPart({types[next(3)], types[next(3)]})));
    }
    for (MimePart* start : parts) {
      for (const char* t : wanted) {
        for (const char* s : wanted) {
          MimePart* expected = referenceFind(start, t, s);
          MimePart* found = start->findByType(t, s);
          if (found != expected) {
            ADD_FAILURE() << "findByType(" << (t ? t : "null") << ", " << (s ? s : "null") << ") in round " << round
                          << " found " << (found ? describeTree(*found) : "null") << " expected "
                          << (expected ? describeTree(*expected) : "null") << " in\n"
                          << describeTree(root);
            releaseChildren(root);
            return;
          }
        }
      }
    }
    releaseChildren(root);
  }
}

const int kHuge = 100000;

// A chain of siblings as long as a generated mailing-list digest: a search
// that recursed per sibling would run off a 1 MiB stack.
TEST(FindByType, LongSiblingChainOnSmallStack) {
  MimePart root;
  fillPart(root, {"multipart", "digest", "d"});
  MimePart* last = nullptr;
  MimePart* tail = nullptr;
  for (int i = 0; i < kHuge; ++i) {
    MimePart* part = newPart({"message", i == kHuge - 1 ? "rfc822" : "other"});
    if (tail == nullptr)
      root.firstChild = part;
    else
      tail->next = part;
    tail = last = part;
  }
  MimePart* foundLast = nullptr;
  MimePart* foundNone = &root;
  MimePart* foundFromFirst = nullptr;
  ASSERT_TRUE(onSmallStack([&] {
    foundLast = root.findByType("message", "rfc822");
    foundNone = root.findByType("text", nullptr);
    foundFromFirst = root.firstChild->findByType(nullptr, "RFC822");
  }));
  EXPECT_EQ(foundLast, last);
  EXPECT_EQ(foundNone, nullptr);
  EXPECT_EQ(foundFromFirst, last);
  releaseChildren(root);
}

// Deep nesting where every level also has a later sibling: the pending
// siblings pile up one per level and the deepest part comes first.
TEST(FindByType, DeepNestingWithSiblingsOnSmallStack) {
  MimePart root;
  fillPart(root, {"multipart", "mixed", "n"});
  MimePart* parent = &root;
  MimePart* deepest = nullptr;
  MimePart* lastAside = nullptr;
  for (int i = 0; i < kHuge; ++i) {
    MimePart* inner = addChild(*parent, newPart({"multipart", "mixed", "n"}));
    lastAside = addChild(*parent, newPart({"text", "plain"}));
    parent = inner;
    deepest = inner;
  }
  MimePart* leaf = addChild(*deepest, newPart({"text", "plain"}));
  MimePart* foundText = nullptr;
  MimePart* foundImage = &root;
  MimePart* foundAside = nullptr;
  ASSERT_TRUE(onSmallStack([&] {
    foundText = root.findByType("text", "plain");
    foundImage = root.findByType("image", nullptr);
    // Without the leaf, the nearest pending sibling wins: the one beside
    // the deepest level, pushed last.
    releaseChildren(*deepest);
    foundAside = root.findByType("text", "plain");
  }));
  EXPECT_EQ(foundText, leaf);
  EXPECT_EQ(foundImage, nullptr);
  EXPECT_EQ(foundAside, lastAside);
  releaseChildren(root);
}

}  // namespace
