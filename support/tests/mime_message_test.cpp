#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "heap_failure.h"
#include "mime_message.h"
#include "mime_part.h"
#include "mime_tree_testing.h"
#include "part_view.h"

using namespace mimetesting;

namespace {

// childAt: the number-th child of part (from 1), or null.
MimePart* childAt(MimePart& part, int number) {
  MimePart* child = part.firstChild;
  for (int i = 1; child != nullptr && i < number; ++i) child = child->next;
  return child;
}

std::string bodyOf(const MimePart& part) {
  std::string text;
  for (const std::string& line : linesOf(part.body)) text += line;
  return text;
}

// A forwarded message: its parts, its preamble and epilogue all come out of
// the message part's body, and the tree written back is that body again.
TEST(OpenMessage, ForwardedMessageFixture) {
  std::string text;
  ASSERT_TRUE(loadFixture("forwarded_message.eml", &text));
  MimePart root;
  parseText(text, &root);
  MimePart* forwarded = childAt(root, 2);
  ASSERT_NE(forwarded, nullptr);
  std::string before = describeTree(root);

  MimePart* message = openMessage(forwarded);
  ASSERT_NE(message, nullptr);
  const std::vector<PartView> expected = {
      partView(0, "multipart", "mixed", "inner",
               {"From: Cy <cy@example.test>\r\n", "Subject: the report\r\n",
                "Content-Type: multipart/mixed; boundary=\"inner\"\r\n", "\r\n"},
               {"inner preamble\r\n"}, {"inner epilogue\r\n"}),
      partView(1, "text", "plain", kNoBoundary, {"Content-Type: text/plain\r\n", "\r\n"},
               {"The report is attached.\r\n"}),
      partView(
          1, "application", "pdf", kNoBoundary,
          {"Content-Type: application/pdf; name=\"report.pdf\"\r\n", "Content-Transfer-Encoding: base64\r\n", "\r\n"},
          {"JVBERi0xLjQK\r\n"}),
  };
  EXPECT_EQ(describe(viewOf(*message)), describe(expected));
  EXPECT_EQ(printable(takeText(message->serialize())), printable(bodyOf(*forwarded)));
  delete message;

  // The part is only read: the outer tree and its text stay as they were.
  EXPECT_EQ(describeTree(root), before);
  EXPECT_EQ(printable(takeText(root.serialize())), printable(text));
  releaseChildren(root);
}

// A bounce: the returned message opens (one part, not multipart), the
// machine-readable report and an encoded message/global do not.
TEST(OpenMessage, BounceFixture) {
  std::string text;
  ASSERT_TRUE(loadFixture("bounce.eml", &text));
  MimePart root;
  parseText(text, &root);
  const struct {
    int child;
    bool opens;
  } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    MimePart* part = childAt(root, c.child);
    ASSERT_NE(part, nullptr) << "child " << c.child;
    EXPECT_EQ(canOpenMessage(part), c.opens)
        << "child " << c.child << " (" << part->type << "/" << part->subType << ")";
    MimePart* message = openMessage(part);
    EXPECT_EQ(message != nullptr, c.opens) << "child " << c.child;
    delete message;
  }
  MimePart* returned = openMessage(childAt(root, 3));
  ASSERT_NE(returned, nullptr);
  EXPECT_EQ(describe(viewOf(*returned)),
            describe({partView(0, "text", "plain", kNoBoundary,
                               {"From: ann@example.test\r\n", "To: nobody@example.test\r\n", "Subject: hello\r\n",
                                "Content-Type: text/plain\r\n", "\r\n"},
                               {"Are you there?\r\n"})}));
  delete returned;
  releaseChildren(root);
}

// Which parts open: by type and subtype (any case), by transfer encoding,
// and only without children.
TEST(OpenMessage, WhichPartsOpen) {
  const struct {
    const char* headers;
    bool opens;
  } cases[] = {
      {"Content-Type: message/rfc822\r\n", true},
      {"Content-Type: Message/RFC822\r\n", true},
      {"Content-Type: message/global\r\n", true},
      {"Content-Type: message/rfc822\r\nContent-Transfer-Encoding: 7bit\r\n", true},
      {"Content-Type: message/rfc822\r\nContent-Transfer-Encoding:\r\n 8BIT (as sent)\r\n", true},
      {"Content-Type: message/global\r\nContent-Transfer-Encoding: binary\r\n", true},
      {"Content-Type: message/global\r\nContent-Transfer-Encoding: base64\r\n", false},
      {"Content-Type: message/rfc822\r\nContent-Transfer-Encoding: Quoted-Printable\r\n", false},
      {"Content-Type: message/rfc822\r\nContent-Transfer-Encoding: x-unknown-encoding\r\n", false},
      {"Content-Type: message/partial; id=x\r\n", false},
      {"Content-Type: message/delivery-status\r\n", false},
      {"Content-Type: text/plain\r\n", false},
      {"Subject: no type\r\n", false},
      // Split at its boundary, the part holds no single message.
      {"Content-Type: message/rfc822; boundary=b\r\n", false},
  };
  for (const auto& c : cases) {
    std::string text = std::string(c.headers) + "\r\nSubject: inner\r\n\r\n--b\r\n\r\nx\r\n--b--\r\n";
    MimePart part;
    parseText(text, &part);
    EXPECT_EQ(canOpenMessage(&part), c.opens) << printable(c.headers);
    MimePart* message = openMessage(&part);
    EXPECT_EQ(message != nullptr, c.opens) << printable(c.headers);
    if (message != nullptr) {
      EXPECT_EQ(printable(linesOf(message->headers)), printable(Lines{"Subject: inner\r\n", "\r\n"}));
    }
    delete message;
    releaseChildren(part);
  }
  EXPECT_FALSE(canOpenMessage(nullptr));
  EXPECT_EQ(openMessage(nullptr), nullptr);
}

// The message's own shape, whatever it is: empty, without its closing
// line, a message inside the message.
TEST(OpenMessage, BodiesOfEveryShape) {
  const std::string head = "Content-Type: message/rfc822\r\n\r\n";
  const struct {
    const char* what;
    std::string body;
    std::string writtenBack;  // the opened tree serialized
  } cases[] = {
      {"an empty body", "", ""},
      {"headers only", "Subject: x\r\n", "Subject: x\r\n"},
      {"a missing closing line is added", "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n\r\nonly\r\n",
       "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n\r\nonly\r\n--m--\r\n"},
      {"lines behind the closing line are kept",
       "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n\r\na\r\n--m--\r\nafter\r\n\r\n--m\r\nagain\r\n",
       "Content-Type: multipart/mixed; boundary=m\r\n\r\n--m\r\n\r\na\r\n--m--\r\nafter\r\n\r\n--m\r\nagain\r\n"},
  };
  for (const auto& c : cases) {
    MimePart part;
    parseText(head + c.body, &part);
    MimePart* message = openMessage(&part);
    ASSERT_NE(message, nullptr) << c.what;
    EXPECT_EQ(checkTree(*message), "") << c.what;
    EXPECT_EQ(printable(takeText(message->serialize())), printable(c.writtenBack)) << c.what;
    delete message;
  }

  // A message inside a message inside a message, each opened from the last.
  std::string text = head + head + "Content-Type: multipart/mixed; boundary=z\r\n\r\n--z\r\n" + head +
                     "Subject: deepest\r\n\r\nhi\r\n--z--\r\n";
  MimePart outer;
  parseText(text, &outer);
  MimePart* second = openMessage(&outer);
  ASSERT_NE(second, nullptr);
  MimePart* third = openMessage(second);
  ASSERT_NE(third, nullptr);
  ASSERT_NE(third->firstChild, nullptr);
  MimePart* fourth = openMessage(third->firstChild);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(printable(takeText(fourth->serialize())), printable("Subject: deepest\r\n\r\nhi\r\n"));
  delete fourth;
  delete third;
  delete second;
}

// Taken rather than opened: the same tree, and the part keeps its headers
// but not its body, also when memory runs out after the body was read;
// never anything half built, never a leak.
TEST(TakeMessage, MovesTheMessageOutOfThePart) {
  std::string text;
  ASSERT_TRUE(loadFixture("forwarded_message.eml", &text));
  MimePart root;
  parseText(text, &root);
  MimePart* reference = openMessage(childAt(root, 2));
  ASSERT_NE(reference, nullptr);
  bool done = false;
  for (long granted = 0; granted < 10000 && !done; ++granted) {
    MimePart again;
    parseText(text, &again);
    MimePart* forwarded = childAt(again, 2);
    Lines headers = linesOf(forwarded->headers);
    Lines body = linesOf(forwarded->body);
    MimePart* message;
    long refused;
    {
      HeapFailure failure(granted);
      message = takeMessage(forwarded);
      refused = failure.refused();
    }
    EXPECT_EQ(linesOf(forwarded->headers), headers) << granted << " requests granted";
    EXPECT_EQ(listProblems(forwarded->body), "") << granted << " requests granted";
    if (refused == 0) {
      ASSERT_NE(message, nullptr) << granted << " requests granted, none refused";
      EXPECT_TRUE(sameTree(*message, *reference)) << describeTree(*message);
      EXPECT_EQ(linesOf(forwarded->body), Lines{});
      done = true;
    } else {
      EXPECT_EQ(message, nullptr) << granted << " requests granted";
      // Either nothing was read yet, or the body went with the parse.
      Lines left = linesOf(forwarded->body);
      EXPECT_TRUE(left == body || left.empty()) << granted << " requests granted: " << printable(left);
    }
    delete message;
    releaseChildren(again);
  }
  EXPECT_TRUE(done);
  // A part that holds no message to open is left alone.
  MimePart* plain = childAt(root, 1);
  Lines before = linesOf(plain->body);
  EXPECT_EQ(takeMessage(plain), nullptr);
  EXPECT_EQ(linesOf(plain->body), before);
  EXPECT_EQ(takeMessage(nullptr), nullptr);
  delete reference;
  releaseChildren(root);
}

// When memory runs out the answer is null and nothing is kept; the part
// stays as it was; once enough is granted the whole message opens.
TEST(OpenMessage, MemoryRunsOut) {
  std::string text;
  ASSERT_TRUE(loadFixture("forwarded_message.eml", &text));
  MimePart root;
  parseText(text, &root);
  MimePart* forwarded = childAt(root, 2);
  ASSERT_NE(forwarded, nullptr);
  std::string before = describeTree(root);
  MimePart* reference = openMessage(forwarded);
  ASSERT_NE(reference, nullptr);
  bool done = false;
  for (long granted = 0; granted < 10000 && !done; ++granted) {
    MimePart* message;
    long refused;
    {
      HeapFailure failure(granted);
      message = openMessage(forwarded);
      refused = failure.refused();
    }
    if (refused > 0) {
      EXPECT_EQ(message, nullptr) << granted << " requests granted";
    } else {
      ASSERT_NE(message, nullptr) << granted << " requests granted, none refused";
      EXPECT_TRUE(sameTree(*message, *reference)) << describeTree(*message);
      done = true;
    }
    delete message;
    EXPECT_EQ(describeTree(root), before) << granted << " requests granted";
  }
  EXPECT_TRUE(done);
  delete reference;
  releaseChildren(root);
}

}  // namespace
