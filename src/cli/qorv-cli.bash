# Bash completion of qorv-cli: commands, options, and the files each option takes.
_qorv_cli() {
    local cur prev command
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    command=${COMP_WORDS[1]}

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "run list rank site tidy ledger export odds help --help --version" -- "$cur"))
        return
    fi
    case $prev in
        --fed) COMPREPLY=($(compgen -f -X '!*.qfd' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --gimmick) COMPREPLY=($(compgen -f -X '!*.q3g' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --program-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --by) COMPREPLY=($(compgen -W "wins losses ratio name push" -- "$cur")); return ;;
        --out) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "html text bbcode markdown results" -- "$cur")); return ;;
        --seed | --date | --runs | --jobs) return ;;
    esac
    local options
    case $command in
        run) options="--fed --program-dir --out --format --split --seed --date --debug --save --wait --quiet --open --ratings --why --help" ;;
        list) options="--fed --gimmick --gimmicks --program-dir --json --help" ;;
        rank) options="--fed --by --out --program-dir --help" ;;
        site) options="--fed --out --program-dir --date --force --help" ;;
        tidy) options="--out --wait --dry-run --help" ;;
        ledger)
            if [ "$COMP_CWORD" -eq 2 ]; then
                COMPREPLY=($(compgen -W "list remove" -- "$cur"))
                return
            fi
            options="--fed --program-dir --wait --help" ;;
        export) options="--format --out --split --program-dir --open --help" ;;
        odds) options="--fed --program-dir --runs --seed --jobs --json --quiet --ratings --help" ;;
        help) COMPREPLY=($(compgen -W "run list rank site tidy ledger export odds" -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [ "$command" = run ] || [ "$command" = odds ]; then
        COMPREPLY=($(compgen -f -X '!*.json' -- "$cur") $(compgen -d -- "$cur"))
    elif [ "$command" = tidy ]; then
        COMPREPLY=($(compgen -f -X '!*.qfd' -- "$cur") $(compgen -d -- "$cur"))
    fi
}
complete -o filenames -F _qorv_cli qorv-cli
