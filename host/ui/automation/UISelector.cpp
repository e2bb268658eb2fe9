/*
 * Turns selector text such as `class:Foo nth:2` into a list of terms and finds the views in the
 * application's windows that satisfy them together. Parsing runs from parse through parseNested,
 * which splits the text into words and hands each one except nth to parseTerm; an `in:` term comes
 * back to parseNested for the selector it holds. Matching runs from find through matches, which
 * walks the view trees and asks matchesView about each view. Nothing is cached, so each search
 * sees the trees, the top alert and the keyboard as they are at that moment. Parse failures return
 * false with a reason in the error string, while a search without a match gives null or an empty
 * list.
 */
#include "host/ui/automation/UISelector.h"

#include <cerrno>
#include <cstdlib>
#include <functional>

#include "host/ui/UIAlertView.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIControl.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UIView.h"
#include "host/ui/UIWindow.h"

namespace host {

namespace {

bool parseNumber(const std::string& text, long* value)
{
    // strtol reads an empty text as 0 with the end pointer on the terminator, which would pass the
    // check below as a complete number.
    if (text.empty())
    {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be used up: "12" passes, while "12x" stops at the x and fails.
    if (errno != 0 || *end != '\0')
    {
        return false;
    }
    *value = parsed;
    return true;
}

// Leaves the output untouched for a word it does not know, so the caller can report it. "Yes" with
// one capital is not accepted.
bool parseYesNo(const std::string& text, bool* yes)
{
    if (text == "yes" || text == "YES" || text == "true")
    {
        *yes = true;
        return true;
    }
    if (text == "no" || text == "NO" || text == "false")
    {
        *yes = false;
        return true;
    }
    return false;
}

// Whether the view and everything around it shows.
bool isShowing(const UIView* view)
{
    // Climbs to the root because a view inside a hidden or transparent parent is not seen either.
    // Each alpha is tested by itself, not multiplied: a view at 0.05 in a parent at 0.05 still
    // counts as showing.
    for (const UIView* v = view; v; v = v->superview())
    {
        if (v->isHidden() || v->alpha() < 0.01)
        {
            return false;
        }
    }
    return true;
}

} // namespace

// Splits at spaces and tabs outside quotes, keeping quotes and escapes in the words for unquote to
// undo later. `text:"Log in" nth:2` gives `text:"Log in"` and `nth:2`. An unclosed quote runs to
// the end of the text as one word.
std::vector<std::string> UISelector::words(const std::string& text)
{
    std::vector<std::string> result;
    std::string word;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); i++)
    {
        char c = text[i];
        // An escaped pair is copied whole, so that `\"` does not end the quoted part.
        if (quoted && c == '\\' && i + 1 < text.size())
        {
            word += c;
            word += text[++i];
            continue;
        }
        if (c == '"')
        {
            quoted = !quoted;
        }
        if (!quoted && (c == ' ' || c == '\t'))
        {
            if (!word.empty())
            {
                result.push_back(word);
                word.clear();
            }
            continue;
        }
        word += c;
    }
    if (!word.empty())
    {
        result.push_back(word);
    }
    return result;
}

// Needs a quote at both ends and no bare quote between them. `\n` becomes a line break and another
// escaped character stands for itself, so `\"` gives a quote. On failure the output may hold part
// of the text.
bool UISelector::unquote(const std::string& quoted, std::string* text)
{
    text->clear();
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
    {
        return false;
    }
    for (size_t i = 1; i + 1 < quoted.size(); i++)
    {
        char c = quoted[i];
        // The bound keeps an escape from taking the closing quote as its second character.
        if (c == '\\' && i + 2 < quoted.size())
        {
            char next = quoted[++i];
            *text += next == 'n' ? '\n' : next;
            continue;
        }
        if (c == '"')
        {
            return false;
        }
        *text += c;
    }
    return true;
}

namespace {

// The value after a term's key: a quoted text unquoted, else the rest of the word as it is.
bool termValue(const std::string& word, size_t at, std::string* out, std::string* error)
{
    std::string raw = word.substr(at);
    if (!raw.empty() && raw[0] == '"')
    {
        if (!UISelector::unquote(raw, out))
        {
            *error = "unclosed quote in " + word;
            return false;
        }
        return true;
    }
    *out = raw;
    return true;
}

} // namespace

// Answers 1 for a term it read, 0 for a word that is not a text term, and -1 for a text term with
// a bad value, where the error is already set. After the key, `:` asks for the exact text and `~`
// for a part of it.
int UISelector::parseTextTerm(const std::string& word, Term* term, std::string* error)
{
    for (auto pair :
         {std::make_pair("text", Term::kText), std::make_pair("placeholder", Term::kPlaceholder)})
    {
        const std::string key = pair.first;
        if (word.compare(0, key.size() + 1, key + ":") == 0 ||
            word.compare(0, key.size() + 1, key + "~") == 0)
        {
            term->kind = pair.second;
            term->contains = word[key.size()] == '~';
            return termValue(word, key.size() + 1, &term->value, error) ? 1 : -1;
        }
    }
    return 0;
}

bool UISelector::parseTerm(const std::string& word, int depth, Term* term, std::string* error)
{
    // Text terms go first because they may use `~` instead of a colon. In `text~a:b` the split at
    // the first colon below would take `text~a` for the key.
    const int text = parseTextTerm(word, term, error);
    if (text != 0)
    {
        return text > 0;
    }
    if (word == "first-responder")
    {
        term->kind = Term::kFirstResponder;
        return true;
    }
    size_t colon = word.find(':');
    if (colon == std::string::npos)
    {
        *error = "\"" + word + "\" is not a selector term";
        return false;
    }
    const std::string key = word.substr(0, colon);
    std::string rest;
    if (!termValue(word, colon + 1, &rest, error))
    {
        return false;
    }
    if (key == "tag")
    {
        return parseTagTerm(word, rest, term, error);
    }
    if (key == "image" || key == "class")
    {
        return parseNameTerm(key, rest, term, error);
    }
    if (key == "in")
    {
        // The inner selector gets the raw text, not the unquoted value, since it is split and
        // unquoted again on its own: `in:text:"Log in"` passes on `text:"Log in"`.
        return parseInsideTerm(word.substr(colon + 1), rest, depth, term, error);
    }
    int state = parseStateTerm(word, key, rest, term, error);
    if (state != 0)
    {
        return state > 0;
    }
    *error = "unknown selector term \"" + key + "\"";
    return false;
}

bool UISelector::parseTagTerm(const std::string& word, const std::string& value, Term* term,
                              std::string* error)
{
    long number = 0;
    if (!parseNumber(value, &number))
    {
        *error = "tag needs a number: " + word;
        return false;
    }
    term->kind = Term::kTag;
    term->number = (int)number;
    return true;
}

bool UISelector::parseNameTerm(const std::string& key, const std::string& value, Term* term,
                               std::string* error)
{
    if (value.empty())
    {
        *error = key + " needs a name";
        return false;
    }
    term->kind = key == "image" ? Term::kImage : Term::kClass;
    term->value = value;
    return true;
}

// Three answers, as in parseTextTerm: 0 lets parseTerm report an unknown key, while -1 keeps the
// more exact message about yes or no.
int UISelector::parseStateTerm(const std::string& word, const std::string& key,
                               const std::string& value, Term* term, std::string* error)
{
    const std::pair<const char*, Term::Kind> states[] = {{"enabled", Term::kEnabled},
                                                         {"selected", Term::kSelected},
                                                         {"interactive", Term::kInteractive},
                                                         {"hidden", Term::kHidden}};
    for (const auto& state : states)
    {
        if (key == state.first)
        {
            term->kind = state.second;
            if (!parseYesNo(value, &term->yes))
            {
                *error = key + " takes yes or no: " + word;
                return -1;
            }
            return 1;
        }
    }
    return 0;
}

bool UISelector::parseInsideTerm(const std::string& inner, const std::string& value, int depth,
                                 Term* term, std::string* error)
{
    if (value == "alert")
    {
        term->kind = Term::kInAlert;
        return true;
    }
    if (value == "keyboard")
    {
        term->kind = Term::kInKeyboard;
        return true;
    }
    // Bounds the recursion between parseNested and parseTerm. The alert and keyboard forms
    // returned earlier, as they hold no further selector.
    if (depth >= kMaxNesting)
    {
        *error = "in: nests more than " + std::to_string(kMaxNesting) + " deep";
        return false;
    }
    term->kind = Term::kInside;
    term->inner = std::make_shared<UISelector>();
    return parseNested(inner, depth + 1, term->inner.get(), error);
}

bool UISelector::parse(const std::string& text, UISelector* selector, std::string* error)
{
    return parseNested(text, 0, selector, error);
}

bool UISelector::parseNested(const std::string& text, int depth, UISelector* selector,
                             std::string* error)
{
    // Built aside and copied out only at the end, so a failed parse leaves the caller's selector
    // as it was.
    UISelector result;
    result.m_text = text;
    for (const std::string& word : words(text))
    {
        // nth picks among the finished matches instead of testing a view, so it is kept apart from
        // the terms. If it is given twice, the last one counts.
        if (word.compare(0, 4, "nth:") == 0)
        {
            long number = 0;
            if (!parseNumber(word.substr(4), &number) || number < 1)
            {
                *error = "nth needs a number from 1: " + word;
                return false;
            }
            result.m_nth = (int)number;
            continue;
        }
        Term term;
        if (!parseTerm(word, depth, &term, error))
        {
            return false;
        }
        result.m_terms.push_back(term);
    }
    // Also reached by a lone `nth:2`, which says which match to take but not what to match.
    if (result.m_terms.empty())
    {
        *error = "a selector is missing";
        return false;
    }
    *selector = result;
    return true;
}

// Only `hidden:yes` lifts the rule that a match must be showing; `hidden:no` agrees with it. Terms
// of a nested selector are not looked at here.
bool UISelector::wantsHidden() const
{
    for (const Term& term : m_terms)
    {
        if (term.kind == Term::kHidden && term.yes)
        {
            return true;
        }
    }
    return false;
}

bool UISelector::termMatches(const Term& term, UIView* view)
{
    auto textMatches = [&](const std::string& shown) {
        return term.contains ? shown.find(term.value) != std::string::npos : shown == term.value;
    };
    switch (term.kind)
    {
    case Term::kText:
        // A view without text does not match, even for `text~` with nothing after it, which
        // therefore finds the views that show some text.
        return textMatches(view->displayText()) && !view->displayText().empty();
    case Term::kPlaceholder:
        return textMatches(view->placeholderText()) && !view->placeholderText().empty();
    case Term::kTag:
        return view->tag() == term.number;
    case Term::kImage:
        for (const std::string& name : view->imageNames())
        {
            if (name == term.value)
            {
                return true;
            }
        }
        return false;
    case Term::kClass:
        return view->className() == term.value;
    case Term::kFirstResponder:
        return view->isFirstResponder();
    case Term::kEnabled:
    {
        UIControl* control = dynamic_cast<UIControl*>(view);
        // A view that is not a control counts as enabled, so `enabled:no` finds controls only.
        return (control ? control->isEnabled() : true) == term.yes;
    }
    case Term::kSelected:
    {
        UIControl* control = dynamic_cast<UIControl*>(view);
        // A view that is not a control counts as not selected, so `selected:no` matches it too.
        return (control && control->isSelected()) == term.yes;
    }
    case Term::kInteractive:
        return view->isUserInteractionEnabled() == term.yes;
    case Term::kHidden:
        return !isShowing(view) == term.yes;
    case Term::kInAlert:
    {
        // Looked up at matching time, so the term follows whichever alert is on top now; with no
        // alert it matches nothing.
        UIAlertView* alert = UIAlertView::topAlert();
        return alert && view->isDescendantOfView(alert);
    }
    case Term::kInKeyboard:
    {
        UIView* keyboard = UIKeyboardService::shared()->keyboardView();
        return keyboard && view->isDescendantOfView(keyboard);
    }
    case Term::kInside:
        // Starts at the superview, so a view is not inside itself. Any ancestor may match, not
        // just the nearest, and an nth in the inner selector has no effect because matchesView
        // does not read it.
        for (UIView* ancestor = view->superview(); ancestor; ancestor = ancestor->superview())
        {
            if (term.inner->matchesView(ancestor))
            {
                return true;
            }
        }
        return false;
    }
    return false;
}

bool UISelector::matchesView(UIView* view) const
{
    // Applies to nested selectors as well, each by its own terms. With `hidden:yes in:class:Foo`
    // the view may be hidden, but the Foo around it must still show.
    if (!wantsHidden() && !isShowing(view))
    {
        return false;
    }
    for (const Term& term : m_terms)
    {
        if (!termMatches(term, view))
        {
            return false;
        }
    }
    return true;
}

std::vector<UIView*> UISelector::matches() const
{
    std::vector<UIView*> found;
    // Adds a parent before its subviews, which sets the order nth counts in. It goes down into
    // hidden views too, since `hidden:yes` must be able to reach what they hold. A std::function
    // is used so that the lambda can call itself.
    std::function<void(UIView*)> visit = [&](UIView* view) {
        if (matchesView(view))
        {
            found.push_back(view);
        }
        for (const std::shared_ptr<UIView>& subview : view->subviews())
        {
            visit(subview.get());
        }
    };
    std::vector<UIWindow*> windows = UIApplication::sharedApplication()->windowsInDrawingOrder();
    // Backwards through the drawing order, so matches in the window drawn last, on top of the
    // others, come first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        visit(*it);
    }
    return found;
}

// Without nth the first match is taken. nth counts from 1, so `nth:3` reads index 2 and gives null
// when there are only two matches. The pointer is not an owning one, so it must not be kept beyond
// the life of the view.
UIView* UISelector::find() const
{
    std::vector<UIView*> found = matches();
    size_t index = m_nth > 0 ? (size_t)m_nth - 1 : 0;
    return index < found.size() ? found[index] : nullptr;
}

} // namespace host
