// Starts the program in the page: downloads it with a progress bar, runs it
// on the canvas, and says in one Bulgarian sentence what stops it, if
// anything does. Keeps the program's files for use without a network.
'use strict';

(function () {
    const script = document.currentScript;
    const canvas = document.getElementById('screen');
    const message = document.getElementById('message');
    const progress = document.getElementById('progress');

    const texts = {
        loading: percent => `Зареждане на програмата… ${percent} %`,
        starting: 'Програмата се стартира…',
        noWebAssembly: 'Този браузър не може да изпълни програмата: нужен е браузър с WebAssembly, '
            + 'например съвременен Chrome, Edge, Firefox или Safari.',
        noWebGL: 'Този браузър не може да изпълни програмата, защото в него няма WebGL: '
            + 'включете хардуерното ускорение в настройките му или опитайте друг браузър.',
        noDownload: 'Програмата не можа да се зареди: проверете връзката с мрежата и заредете страницата отново.',
        fromDisk: 'Този браузър не пуска програмата направо от диска: отворете страницата през уеб сървър, '
            + 'както казва README.txt.',
        notStarted: 'Програмата не можа да се стартира: заредете страницата отново.',
        ended: 'Програмата завърши.',
        crashed: 'Програмата спря поради грешка.',
    };

    function show(state, text) {
        document.body.dataset.state = state;
        message.textContent = text;
    }

    function webGLAvailable() {
        const probe = document.createElement('canvas');
        return !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
    }

    // The progress is measured against the program's size as built: a web
    // server that compresses it announces a smaller length than arrives.
    async function download(url, bytes) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(`${url}: ${response.status}`);
        const reader = response.body.getReader();
        const chunks = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received += value.length;
            const percent = Math.min(100, Math.floor(received * 100 / bytes));
            progress.value = percent;
            message.textContent = texts.loading(percent);
        }
        return new Blob(chunks).arrayBuffer();
    }

    function loadScript(url) {
        return new Promise((resolve, reject) => {
            const element = document.createElement('script');
            element.src = url;
            element.onload = resolve;
            element.onerror = () => reject(new Error(url));
            document.head.appendChild(element);
        });
    }

    // Emscripten ends the program through quit(): with status 1 after a
    // run-time error's message, or on a crash. The first end is the one that
    // counts: once ended, the browser's later events reach a stopped program,
    // which Emscripten then reports as an abort.
    let hasEnded = false;
    function end(text) {
        if (hasEnded)
            return;
        hasEnded = true;
        show('ended', text);
        document.getElementById('again').focus();
    }
    function ended(status, reason) {
        if (status === 0)
            return;
        const crashed = !(reason && reason.name === 'ExitStatus');
        end(crashed ? texts.crashed : texts.ended);
    }

    // A program that cannot start (a damaged or mismatched .wasm) would
    // otherwise leave an empty window: say so, and offer to start again.
    function notStarted(error) {
        console.warn(error);
        end(texts.notStarted);
    }

    // The screen's own device pixels per CSS pixel, zoom included: the
    // browser's getter, on the window or on its prototype.
    let ratio;
    for (let object = window; object && !ratio; object = Object.getPrototypeOf(object))
        ratio = Object.getOwnPropertyDescriptor(object, 'devicePixelRatio');
    const screenRatio = () => ratio.get.call(window);

    // Qt 6.4 lays the window out wrong below one device pixel per CSS pixel
    // (a zoom under 100 %, or such a screen): it is told at least one, and
    // the browser shrinks the picture to the screen.
    function atLeastOneDevicePixel() {
        if (ratio && ratio.get) {
            Object.defineProperty(window, 'devicePixelRatio', {
                configurable: true,
                enumerable: ratio.enumerable,
                get: () => Math.max(1, screenRatio()),
            });
        }
    }

    // Qt redraws for a new pixel ratio when the browser's window is resized,
    // as a zoom does; a ratio that changes alone (the window moved to another
    // screen) is passed on as a resize too.
    function resizeOnRatioChange() {
        if (!ratio || !ratio.get)
            return;
        matchMedia(`(resolution: ${screenRatio()}dppx)`).addEventListener('change', () => {
            window.dispatchEvent(new Event('resize'));
            resizeOnRatioChange();
        }, { once: true });
    }

    async function start() {
        if (typeof WebAssembly !== 'object')
            return show('unsupported', texts.noWebAssembly);
        if (!webGLAvailable())
            return show('unsupported', texts.noWebGL);
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(error => console.warn('No offline copy:', error));
        message.textContent = texts.loading(0);
        let bytes;
        try {
            [bytes] = await Promise.all([
                download(script.dataset.wasm, Number(script.dataset.wasmBytes)),
                loadScript(script.dataset.program),
            ]);
        } catch (error) {
            console.warn(error);
            // Chromium fetches nothing from file://, and only says the fetch failed.
            return show('unsupported', location.protocol === 'file:' ? texts.fromDisk : texts.noDownload);
        }
        message.textContent = texts.starting;
        let wasm;
        try {
            wasm = await WebAssembly.compile(bytes);
        } catch (error) {
            return notStarted(error);
        }
        show('running', '');
        canvas.focus();
        atLeastOneDevicePixel();
        resizeOnRatioChange();
        try {
            await createQtAppInstance({
                qtContainerElements: [canvas],
                instantiateWasm(imports, done) {
                    WebAssembly.instantiate(wasm, imports).then(instance => done(instance, wasm), notStarted);
                    return {};
                },
                print: text => console.log(text),
                printErr: text => console.warn(text),
                quit: ended,
                onAbort: reason => ended(1, reason),
            });
        } catch (error) {
            // The promise also rejects when the program aborts while it
            // starts; onAbort has said so already.
            if (!hasEnded)
                notStarted(error);
        }
    }

    start();
})();
