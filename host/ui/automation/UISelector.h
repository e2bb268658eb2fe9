#ifndef HOST_UI_AUTOMATION_UISELECTOR_H
#define HOST_UI_AUTOMATION_UISELECTOR_H

#include <memory>
#include <string>
#include <vector>

namespace host {

class UIView;

// Which view an input script means, as space-separated terms that must all hold:
//   text:"登 录"        the text a view shows (a label's text, a button's title, a field's text,
//                       the characters of attributed text), exactly; text~"录" contains it
//   placeholder:"..."   a field's placeholder (placeholder~"..." contains)
//   tag:8888            the view's tag
//   image:NAME          an image the view shows (an image view's, a button's image or
//                       background); NAME may be quoted
//   class:NAME          the view's class (UIButton, VXAccountLoginUIView)
//   first-responder     the view that has the keyboard
//   enabled:yes|no  selected:yes|no  interactive:yes|no  hidden:yes|no
//   in:TERM             inside a view that the one term matches (in:class:UIAlertView);
//                       in:alert and in:keyboard mean the top alert and the keyboard
//   nth:N               the Nth of the views that match (from 1), in drawing order
// Views that do not show (hidden, or inside a hidden view, or faded out) match only with
// hidden:yes. Windows are searched from the top (alerts, keyboard, then the application's).
class UISelector
{
public:
    static bool parse(const std::string& text, UISelector* selector, std::string* error);

    // Every view that matches, top window first, each window depth first in drawing order.
    std::vector<UIView*> matches() const;
    // The nth match (the first one when no nth is given), or null.
    UIView* find() const;
    const std::string& text() const { return m_text; }

    // A quoted text's content, with \" and \\ undone; false when the quotes do not close.
    static bool unquote(const std::string& quoted, std::string* text);
    // Splits at spaces outside double quotes.
    static std::vector<std::string> words(const std::string& text);

private:
    struct Term
    {
        enum Kind {
            kText,
            kPlaceholder,
            kTag,
            kImage,
            kClass,
            kFirstResponder,
            kEnabled,
            kSelected,
            kInteractive,
            kHidden,
            kInside,
            kInAlert,
            kInKeyboard
        } kind;
        std::string value;
        bool contains = false;
        bool yes = true;
        int number = 0;
        std::shared_ptr<UISelector> inner;
    };

    // How deep in: terms may nest (in:in:class:X): far beyond any script, well short of the
    // stack's end, which a long enough line of in: terms would otherwise reach.
    static const int kMaxNesting = 16;

    static bool parseNested(const std::string& text, int depth, UISelector* selector,
                            std::string* error);
    static bool parseTerm(const std::string& word, int depth, Term* term, std::string* error);
    // The parts of parseTerm, by the kind of term. The three-way ones answer 0 for a word of
    // another kind, 1 for a term read and -1 for a term refused (with the error).
    static int parseTextTerm(const std::string& word, Term* term, std::string* error);
    static bool parseTagTerm(const std::string& word, const std::string& value, Term* term,
                             std::string* error);
    static bool parseNameTerm(const std::string& key, const std::string& value, Term* term,
                              std::string* error);
    static int parseStateTerm(const std::string& word, const std::string& key,
                              const std::string& value, Term* term, std::string* error);
    // in:TERM, inner being the word after "in:" as written.
    static bool parseInsideTerm(const std::string& inner, const std::string& value, int depth,
                                Term* term, std::string* error);
    bool matchesView(UIView* view) const;
    static bool termMatches(const Term& term, UIView* view);
    bool wantsHidden() const;

    std::string m_text;
    std::vector<Term> m_terms;
    int m_nth = 0;
};

} // namespace host

#endif
