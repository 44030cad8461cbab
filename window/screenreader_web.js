// The window's controls as page elements, for screen readers: the program
// draws on a canvas, which a screen reader cannot read. The elements are the
// canvas's fallback content, which the browser never draws but puts into the
// page's accessibility tree and lets take the focus; a key pressed on one of
// them passes through the canvas to the program like any key on the canvas,
// so the keys do exactly what they do in the window. screenreader_web.cpp
// says what the controls hold and does what is done through the elements.
Module['diodesScreenReader'] = (function () {
    let root = null;
    let announcer = null;
    let controls = [];

    // Keyboard focus on the canvas or on one of the elements is the window's.
    function hasTheKeyboard() {
        const canvas = root.parentElement;
        return document.activeElement === canvas || root.contains(document.activeElement);
    }

    function start() {
        const containers = Module['qtContainerElements'];
        const canvas = containers && containers[0];
        if (!canvas)
            return false;
        root = document.createElement('div');
        // Qt makes the canvas editable, for the clipboard; these are not.
        root.contentEditable = 'false';
        announcer = document.createElement('div');
        announcer.setAttribute('aria-live', 'polite');
        canvas.append(root);
        canvas.append(announcer);
        return true;
    }

    function made(control, index) {
        let element;
        switch (control.kind) {
        case 'list':
            element = document.createElement('select');
            element.addEventListener('change', () => Module['diodesPickRow'](index, element.selectedIndex));
            break;
        case 'button':
            element = document.createElement('button');
            element.type = 'button';
            element.addEventListener('click', () => Module['diodesPressButton'](index));
            break;
        case 'text':
            // Not a textarea: one that is never drawn loses its line breaks
            // in Chromium's tree, and a screen reader ran the lines together.
            element = document.createElement('div');
            element.setAttribute('role', 'textbox');
            element.setAttribute('aria-multiline', 'true');
            element.setAttribute('aria-readonly', 'true');
            break;
        case 'image':
            element = document.createElement('div');
            element.setAttribute('role', 'img');
            break;
        default:
            element = document.createElement('p');
        }
        if (control.focusable) {
            // Reached by the window's own Tab order, never by the page's.
            element.tabIndex = -1;
            element.addEventListener('focus', () => Module['diodesFocusControl'](index));
        }
        return element;
    }

    function updated(element, control) {
        switch (control.kind) {
        case 'list': {
            element.setAttribute('aria-label', control.name);
            const rows = Array.from(element.options, option => option.text);
            if (rows.join('\n') !== control.rows.join('\n') || rows.length !== control.rows.length) {
                element.replaceChildren(...control.rows.map(row => new Option(row)));
                element.size = Math.max(2, control.rows.length);
            }
            element.selectedIndex = control.picked;
            break;
        }
        case 'button':
            element.textContent = control.name;
            break;
        case 'text':
            element.setAttribute('aria-label', control.name);
            // Rewritten only when it changed, or a screen reader would read it anew.
            if (element.dataset.text !== control.text) {
                element.dataset.text = control.text;
                element.replaceChildren(...paragraphs(control.text));
            }
            if (control.written)
                announce(control.text);
            break;
        case 'image':
            // Named by what it shows, as the desktop describes it; empty, it
            // is left out unless the window's focus is on it.
            element.setAttribute('aria-label', control.description || control.name);
            element.hidden = !control.description && !control.focused;
            break;
        default:
            element.textContent = control.name;
        }
    }

    // A line as a paragraph: a screen reader reads each as a line of its own.
    function paragraphs(text) {
        return text.split('\n').filter(line => line.trim() !== '').map(line => {
            const paragraph = document.createElement('p');
            paragraph.textContent = line;
            return paragraph;
        });
    }

    // Each write is read once, a line as a line. New elements, even with the
    // same words as before, are read again.
    function announce(text) {
        announcer.replaceChildren(...paragraphs(text));
    }

    function show(shown) {
        if (!root && !start())
            return;
        shown.forEach((control, index) => {
            if (!controls[index] || controls[index].kind !== control.kind) {
                const element = made(control, index);
                if (controls[index])
                    controls[index].element.replaceWith(element);
                else
                    root.append(element);
                controls[index] = { kind: control.kind, element };
            }
            updated(controls[index].element, control);
        });
        const focused = shown.findIndex(control => control.focused);
        if (focused >= 0 && hasTheKeyboard() && document.activeElement !== controls[focused].element)
            controls[focused].element.focus({ preventScroll: true });
    }

    return { show };
})();
